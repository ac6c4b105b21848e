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
    /// A plain decimal of at most 15 digits (no exponent) is kept as its digits and how many of them follow the
    /// separator, its value worked out only when asked for; the sign apart, for -0. Any other number has
    /// FractionDigits -1 and its value in Other.
    std::int64_t Digits = 0;
    int FractionDigits = -1;
    bool Negative = false;
    double Other = 0;

    /// Digits / 10^FractionDigits: both operands are exact, so the value is correctly rounded.
    double Value() const
    {
        static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        if (FractionDigits < 0)
            return Other;
        const double magnitude = static_cast<double>(Digits) / powersOfTen[FractionDigits];
        return Negative ? -magnitude : magnitude;
    }
};

/// A date alone ("15.05.2008"), in the given style. Blanks around it are allowed.
bool TryReadDate(std::string_view text, TTimestampStyle style, TDateTime& result);
/// A date, optionally followed by a blank and hh:mm or hh:mm:ss.
bool TryReadDateTime(std::string_view text, TTimestampStyle style, TDateTime& result);

/// Reads timestamps as TryReadDateTime does, remembering the last date read: the records of a day share it.
class TTimestampReader
{
public:
    bool Read(std::string_view text, TTimestampStyle style, TDateTime& result)
    {
        // Nearly every record: the date of the record before, a blank and hh:mm.
        const std::size_t dateLength = lastDateText.size();
        if (text.size() == dateLength + 6 && dateLength != 0 && style == lastStyle && text[dateLength] == ' ' &&
            text[dateLength + 3] == ':' && text.starts_with(lastDateText)) {
            const int hour = twoDigits(text.data() + dateLength + 1);
            const int minute = twoDigits(text.data() + dateLength + 4);
            if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) {
                result = lastDate + EncodeTime(hour, minute, 0);
                return true;
            }
        }
        return readInFull(text, style, result);
    }

private:
    /// The number of two digits, or -1.
    static int twoDigits(const char* text)
    {
        const auto tens = static_cast<unsigned>(text[0] - '0'), ones = static_cast<unsigned>(text[1] - '0');
        return tens < 10 && ones < 10 ? int(tens * 10 + ones) : -1;
    }
    bool readInFull(std::string_view text, TTimestampStyle style, TDateTime& result);

    TTimestampStyle lastStyle = tsDayFirst;
    std::string lastDateText;
    TDateTime lastDate = 0;
};

/// Reads [+|-]digits[,digits] from `c` on, as far as it goes: false unless that gives 1 to 15 digits. `c` is left on
/// the first byte that is not part of it, so that a field is read while it is looked through.
inline bool ReadDecimalPrefix(const char*& c, const char* const end, TNumber& result)
{
    const bool negative = c != end && *c == '-';
    if (c != end && (*c == '-' || *c == '+'))
        ++c;
    const char* const start = c;
    std::uint64_t mantissa = 0;
    const auto readDigits = [&c, end, &mantissa] {
        for (unsigned digit; c != end && (digit = static_cast<unsigned>(*c - '0')) < 10; ++c)
            mantissa = mantissa * 10 + digit;
    };
    readDigits();
    const char* separator = nullptr;
    if (c != end && *c == static_cast<char>(DecimalSeparator)) {
        separator = c++;
        readDigits();
    }
    const auto digits = c - start - (separator ? 1 : 0);
    if (digits == 0 || digits > 15)
        return false;
    result = {static_cast<std::int64_t>(mantissa), separator ? static_cast<int>(c - separator - 1) : 0, negative, 0};
    return true;
}

namespace ConversionDetail {

/// [+|-]digits[,digits] with at most 15 digits and nothing around them, the way loggers write numbers.
inline bool ReadPlainDecimal(std::string_view text, TNumber& result)
{
    const char* c = text.data();
    const char* const end = c + text.size();
    return ReadDecimalPrefix(c, end, result) && c == end;
}

/// Every other number: blanks around it, an exponent, more digits.
bool ReadOtherNumber(std::string_view text, TNumber& result);

} // namespace ConversionDetail

/// A decimal number with a decimal comma and an optional exponent, blanks around it allowed. A number that does not
/// fit single precision, which points keep, is no number.
inline bool TryReadNumber(std::string_view text, TNumber& result)
{
    return ConversionDetail::ReadPlainDecimal(text, result) || ConversionDetail::ReadOtherNumber(text, result);
}
bool TryReadNumber(std::string_view text, double& result);
