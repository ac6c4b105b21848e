// Reading the dates, times and numbers of log files. Pure functions: whatever carries from line to line or file to
// file belongs to the caller.
#pragma once

#include "DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

enum TTimestampStyle
{
    tsDayFirst,  // 15.05.2008 00:05
    tsYearFirst, // 2008-05-15 00:05
};

constexpr TTimestampStyle OtherStyle(TTimestampStyle style)
{
    return style == tsDayFirst ? tsYearFirst : tsDayFirst;
}

/// Log files write numbers with a decimal comma, and the program shows numbers the same way.
inline constexpr char16_t DecimalSeparator = u',';

/// A number as read from a log file.
struct TNumber
{
    double Value = 0;
    /// For a plain decimal of at most 15 digits (no exponent): its digits with their sign, and how many of them
    /// follow the separator; Value is then Digits / 10^FractionDigits. -1 for any other number.
    std::int64_t Digits = 0;
    int FractionDigits = -1;
};

/// A date alone ("15.05.2008"), in the given style. Blanks around it are allowed.
bool TryReadDate(std::string_view text, TTimestampStyle style, TDateTime& result);
/// A date, optionally followed by a blank and hh:mm or hh:mm:ss.
bool TryReadDateTime(std::string_view text, TTimestampStyle style, TDateTime& result);

/// Reads timestamps as TryReadDateTime does, remembering the last date read: the records of a day share it.
class TTimestampReader
{
public:
    bool Read(std::string_view text, TTimestampStyle style, TDateTime& result);

private:
    TTimestampStyle lastStyle = tsDayFirst;
    std::string lastDateText;
    TDateTime lastDate = 0;
};
/// A decimal number with a decimal comma and an optional exponent, blanks around it allowed. A number that does not
/// fit single precision, which points keep, is no number.
bool TryReadNumber(std::string_view text, TNumber& result);
bool TryReadNumber(std::string_view text, double& result);
