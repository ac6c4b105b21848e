/*
 * Turns TDateTime values into the texts of a day, a month or a minute. Month names come from the
 * system locale, or from the program's language when the system has only C. Numeric dates and
 * times use fixed digit formats.
 */
#include "DateTexts.h"

#include <QDate>
#include <QLocale>

#include <cmath>

QDate ToQDate(TDateTime value)
{
    const TDate date = DecodeDate(value);
    return QDate(date.Year, date.Month, date.Day);
}

namespace {

// The system's month names when it has its own, else those of the program's language.
QLocale monthNamesLocale(const TLanguage& language)
{
    const QLocale system = QLocale::system();
    // A system locale of C names no language of its own.
    return system.language() == QLocale::C ? language.Locale() : system;
}

QString withMonthNames(TDateTime value, const QString& format, const TLanguage& language)
{
    return monthNamesLocale(language).toString(ToQDate(value), format);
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

QStringList ShortMonthNames(const TLanguage& language)
{
    const QLocale locale = monthNamesLocale(language);
    QStringList names;
    // Months 1 to 12 in the chosen locale's short form.
    for (int month = 1; month <= 12; ++month)
        names << locale.monthName(month, QLocale::ShortFormat);
    return names;
}

QString NumericDateText(TDateTime value)
{
    // The format holds only digits, so no month names enter.
    return ToQDate(value).toString(QStringLiteral("dd.MM.yyyy"));
}

QString MomentText(TDateTime value)
{
    return NumericDateText(value) + u' ' + TimeText(value);
}

QString TimeText(TDateTime value)
{
    // A hair over the minute: a time read as 14:05 may come out a little below it.
    const int minute = int(std::floor((value - std::floor(value)) * 1440 + 1e-6));
    return QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}
