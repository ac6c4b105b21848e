// The dates the analysis window shows in its titles and captions. Month names are the system's, unless the system
// has none of its own ("C"): then those of the user's language.
#pragma once

#include "DateTime.h"
#include "TextTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

/// The calendar day the value falls on.
QDate ToQDate(TDateTime value);
/// "15. Juni 2024": a day in the title and the caption of a one-day analysis.
QString LongDateText(TDateTime value, const TLanguage& language);
/// "Juni 2024": a month in the title.
QString MonthText(TDateTime value, const TLanguage& language);
/// "15. Jun 2024": one of the days a scrolled stretch touches.
QString ShortMonthDateText(TDateTime value, const TLanguage& language);
/// "Jan" to "Dez": the time axis of the year span.
QStringList ShortMonthNames(const TLanguage& language);
/// "15.06.2024": the first and last date in the caption of a range.
QString NumericDateText(TDateTime value);
/// "14:05": the time of day, to the minute.
QString TimeText(TDateTime value);
/// "15.06.2024 14:05": a moment, to the minute.
QString MomentText(TDateTime value);
