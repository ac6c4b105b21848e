#include "DateTexts.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

QDate toQDate(TDateTime value)
{
    const TDate date = DecodeDate(value);
    return QDate(date.Year, date.Month, date.Day);
}

QString withMonthNames(TDateTime value, const QString& format, const TLanguage& language)
{
    const QLocale system = QLocale::system();
    const QLocale locale = system.language() == QLocale::C ? language.Locale() : system;
    return locale.toString(toQDate(value), format);
}

} // namespace

QString LongDateText(TDateTime value, const TLanguage& language)
{
    return withMonthNames(value, QStringLiteral("dd. MMMM yyyy"), language);
}

QString MonthText(TDateTime value, const TLanguage& language)
{
    return withMonthNames(value, QStringLiteral("MMMM yyyy"), language);
}

QString ShortMonthDateText(TDateTime value, const TLanguage& language)
{
    return withMonthNames(value, QStringLiteral("dd. MMM yyyy"), language);
}

QString NumericDateText(TDateTime value)
{
    return toQDate(value).toString(QStringLiteral("dd.MM.yyyy"));
}

QString TimeText(TDateTime value)
{
    // A hair over the minute: a time read as 14:05 may come out a little below it.
    const int minute = int(std::floor((value - std::floor(value)) * 1440 + 1e-6));
    return QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}
