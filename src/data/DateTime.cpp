#include "DateTime.h"

#include <cmath>

namespace {

// Days between 1899-12-30 and 1970-01-01.
constexpr int unixEpochDay = 25569;

// Proleptic Gregorian day numbers relative to 1970-01-01 (H. Hinnant's algorithms).
long long daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TDate civilFromDays(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day)
{
    return static_cast<TDateTime>(daysFromCivil(year, month, day) + unixEpochDay);
}

TDate DecodeDate(TDateTime value)
{
    return civilFromDays(static_cast<long long>(std::floor(value)) - unixEpochDay);
}

double ToChartKey(TDateTime value)
{
    // Few times of day are exact fractions of a day: 11:00 would come out a fraction of a microsecond late, and a
    // window starting there would leave its first tick outside, unlabelled. Keys are whole milliseconds.
    return std::round((value - unixEpochDay) * 86400000.0) / 1000.0;
}

TDateTime FromChartKey(double key)
{
    return key / 86400.0 + unixEpochDay;
}
