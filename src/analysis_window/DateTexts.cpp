#include "DateTexts.h"

#include <QDate>
#include <QLocale>

namespace {

QDate toQDate(TDateTime value)
{
    const TDate date = DecodeDate(value);
    return QDate(date.Year, date.Month, date.Day);
}

QString withMonthNames(TDateTime value, const QString& format)
{
    return QLocale::system().toString(toQDate(value), format);
}

} // namespace

QString LongDateText(TDateTime value)
{
    return withMonthNames(value, QStringLiteral("dd. MMMM yyyy"));
}

QString MonthText(TDateTime value)
{
    return withMonthNames(value, QStringLiteral("MMMM yyyy"));
}

QString ShortMonthDateText(TDateTime value)
{
    return withMonthNames(value, QStringLiteral("dd. MMM yyyy"));
}

QString NumericDateText(TDateTime value)
{
    return toQDate(value).toString(QStringLiteral("dd.MM.yyyy"));
}
