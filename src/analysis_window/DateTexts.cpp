/*
 * Turns TDateTime values into the window's date texts by way of a QDate built from the decoded
 * year, month and day, so any time of day is dropped. The three formats with month names take the
 * system locale, or the current text row's locale when the system reports C; the numeric format is
 * left to QDate alone.
 */
#include "DateTexts.h"

#include "TextTable.h"

#include <QDate>
#include <QLocale>

namespace {

QDate toQDate(TDateTime value)
{
    const TDate date = DecodeDate(value);
    return QDate(date.Year, date.Month, date.Day);
}

// The system's month names, unless the system has none of its own ("C"): then the program's language's.
QString withMonthNames(TDateTime value, const QString& format)
{
    const QLocale system = QLocale::system();
    const QLocale locale = system.language() == QLocale::C ? TextRowLocale(CurrentTextRow()) : system;
    return locale.toString(toQDate(value), format);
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
