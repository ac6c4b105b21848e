/*
 * Turns measured values and lengths of time into display text; ValueText builds on NumberText,
 * which rounds to two places, trims zeros and puts in the program's decimal separator.
 */
#include "ValueTexts.h"

#include "Conversion.h"

#include <cmath>

QString NumberText(double value)
{
    QString text = QString::number(value, 'f', 2);
    // 12.50 becomes 12.5 and 3.00 becomes 3; -0.001 rounds to -0.00 and ends as 0.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', QChar(DecimalSeparator));
}

QString UnitText(const QString& unit)
{
    return unit.startsWith(u'[') && unit.endsWith(u']') ? unit.mid(1, unit.size() - 2) : unit;
}

QString ValueText(double value, const QString& unit)
{
    return unit.isEmpty() ? NumberText(value) : NumberText(value) + u' ' + unit;
}

QString HoursText(TDateTime length)
{
    const auto minutes = static_cast<long long>(std::llround(length * 1440));
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
