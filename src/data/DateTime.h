// Date-time values as day counts since 1899-12-30, without any time zone or daylight saving.
#pragma once

#include "SeriesPoints.h"

constexpr TDateTime OneMinute = 1.0 / 1440.0;
constexpr TDateTime OneHour = 1.0 / 24.0;

struct TDate
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

bool IsLeapYear(int year);
/// Days of the month, leap years counted; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

/// Midnight of the date; the date must be valid.
TDateTime EncodeDate(int year, int month, int day);
/// Fraction of a day. Inline: the log reader works one out for every record.
inline TDateTime EncodeTime(int hour, int minute, int second)
{
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}
/// The calendar date of the day the value falls on.
TDate DecodeDate(TDateTime value);

/// Seconds since 1970-01-01 00:00 for the same wall-clock time, as chart keys use them.
double ToChartKey(TDateTime value);
TDateTime FromChartKey(double key);
