// The two process-wide conversion settings that reading log files changes, and the conversions that use them.
#pragma once

#include "DateTime.h"

#include <QChar>

#include <string_view>

enum TTimestampStyle
{
    tsDayFirst,  // 15.05.2008 00:05
    tsYearFirst, // 2008-05-15 00:05
};

/// The style timestamps are read in. Set by every log header and kept between files.
TTimestampStyle TimestampStyle();
void SetTimestampStyle(TTimestampStyle style);

/// The decimal separator of every number conversion; ',' from the first parsed log file on.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

/// A date alone ("15.05.2008"), in the given style. Blanks around it are allowed.
bool TryReadDate(std::string_view text, TTimestampStyle style, TDateTime& result);
/// A date, optionally followed by a blank and hh:mm or hh:mm:ss.
bool TryReadDateTime(std::string_view text, TTimestampStyle style, TDateTime& result);
/// A decimal number with the current decimal separator and an optional exponent, blanks around it allowed.
bool TryReadNumber(std::string_view text, double& result);

/// Sets a timestamp style for as long as it lives and puts the previous one back.
class TTimestampStyleScope
{
public:
    explicit TTimestampStyleScope(TTimestampStyle style) : saved(TimestampStyle()) { SetTimestampStyle(style); }
    ~TTimestampStyleScope() { SetTimestampStyle(saved); }
    TTimestampStyleScope(const TTimestampStyleScope&) = delete;
    TTimestampStyleScope& operator=(const TTimestampStyleScope&) = delete;

private:
    TTimestampStyle saved;
};
