/*
 * Parses the dates, times and numbers of log files from byte views. A date is three separated
 * numbers in day-first or year-first order, checked as a calendar date and optionally followed by
 * a blank and a time of day. TTimestampReader's full read caches the last date so that its fast
 * path can reuse it. Numbers that the inline plain-decimal reader refuses come to ReadOtherNumber,
 * which allows blanks and exponents and hands the text to std::from_chars.
 */
#include "Conversion.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Reads 1 to maxDigits digits; the view moves past them.
bool readNumber(std::string_view& text, int maxDigits, int& value, int& digits)
{
    value = 0;
    digits = 0;
    while (!text.empty() && isDigit(text.front())) {
        // A digit beyond maxDigits fails the read instead of ending it, so day-first "123.4.08" is
        // refused rather than split.
        if (++digits > maxDigits)
            return false;
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return digits > 0;
}

bool readSeparator(std::string_view& text, char separator)
{
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

bool readDatePart(std::string_view& text, TTimestampStyle style, TDateTime& result)
{
    const char separator = style == tsDayFirst ? '.' : '-';
    int first, second, third, firstDigits, secondDigits, thirdDigits;
    // Day-first takes up to 2, 2 and 4 digits between dots, year-first up to 4, 2 and 2 between
    // hyphens: "2008-05-15" gives 2008, 5 and 15.
    if (!readNumber(text, style == tsDayFirst ? 2 : 4, first, firstDigits) || !readSeparator(text, separator) ||
        !readNumber(text, 2, second, secondDigits) || !readSeparator(text, separator) ||
        !readNumber(text, style == tsDayFirst ? 4 : 2, third, thirdDigits))
        return false;
    int year = style == tsDayFirst ? third : first;
    // One or two year digits count from 2000 in either style: "15.05.08" and "08-05-15" both give
    // 2008.
    const int yearDigits = style == tsDayFirst ? thirdDigits : firstDigits;
    const int month = second;
    const int day = style == tsDayFirst ? first : third;
    // Two-digit years as the logger's "dd.mm.yy" header names them.
    if (yearDigits <= 2)
        year += 2000;
    if (!IsValidDate(year, month, day))
        return false;
    result = EncodeDate(year, month, day);
    return true;
}

bool readTimePart(std::string_view& text, TDateTime& result)
{
    int hour, minute, second = 0, digits;
    if (!readNumber(text, 2, hour, digits) || !readSeparator(text, ':') || !readNumber(text, 2, minute, digits))
        return false;
    // A second colon commits to seconds: "12:30" gives 12:30:00, but "12:30:" is refused.
    if (readSeparator(text, ':') && !readNumber(text, 2, second, digits))
        return false;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    result = EncodeTime(hour, minute, second);
    return true;
}

// The whole text is the date.
bool readWholeDate(std::string_view text, TTimestampStyle style, TDateTime& result)
{
    return readDatePart(text, style, result) && text.empty();
}

// A date, optionally followed by a blank and the time of day; `readDate` reads the date's text.
template <typename TReadDate> bool readDateTime(std::string_view text, TReadDate readDate, TDateTime& result)
{
    text = trimmed(text);
    const std::size_t blank = text.find(' ');
    TDateTime date;
    if (!readDate(text.substr(0, blank), date))
        return false;
    if (blank == std::string_view::npos) {
        result = date;
        return true;
    }
    // Trimming again lets several blanks part the date and the time; the time must then fill the
    // rest.
    text = trimmed(text.substr(blank));
    TDateTime time;
    if (!readTimePart(text, time) || !text.empty())
        return false;
    result = date + time;
    return true;
}

} // namespace

bool TryReadDate(std::string_view text, TTimestampStyle style, TDateTime& result)
{
    // The date must fill the trimmed text, so "15.05.2008 00:05" is refused here.
    return readWholeDate(trimmed(text), style, result);
}

bool TryReadDateTime(std::string_view text, TTimestampStyle style, TDateTime& result)
{
    return readDateTime(
        text, [style](std::string_view date, TDateTime& value) { return readWholeDate(date, style, value); }, result);
}

bool TTimestampReader::readInFull(std::string_view text, TTimestampStyle style, TDateTime& result)
{
    const auto readDate = [this, style](std::string_view date, TDateTime& value) {
        // An empty cached text means no date read yet, since a date that parses has digits; the
        // style must match too, as the same text may not parse in the other.
        if (!lastDateText.empty() && style == lastStyle && date == lastDateText) {
            value = lastDate;
            return true;
        }
        if (!readWholeDate(date, style, value))
            return false;
        // Only a successful read replaces the cache, which Read's fast path also compares against.
        lastStyle = style;
        lastDateText.assign(date);
        lastDate = value;
        return true;
    };
    return readDateTime(text, readDate, result);
}

bool ConversionDetail::ReadOtherNumber(std::string_view text, TNumber& result)
{
    // The plain form was tried on the text as it came; only blanks around it make it worth another try.
    const std::string_view untrimmed = text;
    text = trimmed(text);
    // Through TryReadNumber, " 12,5 " reaches here and gives Digits 125 with FractionDigits 1.
    if (text.size() != untrimmed.size() && ReadPlainDecimal(text, result))
        return true;
    constexpr char separator = static_cast<char>(DecimalSeparator);
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // General form: digits, separator, digits, exponent; handed to the standard parser with a '.'.
    std::string copy(rest);
    // The scan vets the whole text before std::from_chars: one digit on either side of the comma
    // suffices (",5", "5,"), an exponent needs a digit, a second sign fails ("--5"), and "inf" or
    // "nan" fail although std::from_chars takes them.
    bool mantissaDigit = false;
    std::size_t i = 0;
    for (; i < copy.size() && isDigit(copy[i]); ++i)
        mantissaDigit = true;
    if (i < copy.size() && copy[i] == separator) {
        copy[i++] = '.';
        for (; i < copy.size() && isDigit(copy[i]); ++i)
            mantissaDigit = true;
    }
    if (!mantissaDigit)
        return false;
    if (i < copy.size() && (copy[i] == 'e' || copy[i] == 'E')) {
        ++i;
        if (i < copy.size() && (copy[i] == '+' || copy[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        for (; i < copy.size() && isDigit(copy[i]); ++i) {
        }
        if (i == exponentStart)
            return false;
    }
    if (i != copy.size())
        return false;
    double value;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // From halfway between the largest float and the next power of two on, single precision rounds to infinity.
    constexpr double firstBeyondFloat = 0x1.ffffffp127;
    // The bound applies to the magnitude, so to both signs: "4e38" is refused and "3e38" passes;
    // "1e400" fails on the error code.
    if (error != std::errc() || end != copy.data() + copy.size() || !(value < firstBeyondFloat))
        return false;
    // FractionDigits -1 makes Value() return Other, which carries the sign, so "-0e0" keeps a
    // negative zero.
    result = {0, -1, negative, negative ? -value : value};
    return true;
}

bool TryReadNumber(std::string_view text, double& result)
{
    TNumber number;
    // Plain decimals are divided out here: "12,5" gives 125 / 10 = 12.5.
    if (!TryReadNumber(text, number))
        return false;
    result = number.Value();
    return true;
}
