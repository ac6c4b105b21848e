// The dates the analysis window shows in its titles and captions.
#pragma once

#include "DateTime.h"

#include <QString>

/// "15. Juni 2024": a day in the title and the caption of a one-day analysis.
QString LongDateText(TDateTime value);
/// "Juni 2024": a month in the title.
QString MonthText(TDateTime value);
/// "15. Jun 2024": one of the days a scrolled stretch touches.
QString ShortMonthDateText(TDateTime value);
/// "15.06.2024": the first and last date in the caption of a range.
QString NumericDateText(TDateTime value);
