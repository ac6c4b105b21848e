// The spans an analysis window shows: the items of its span box, in their order.
#pragma once

#include "TextTable.h"

#include <QStringView>

#include <array>

/// Item index of the span box.
enum TSpan : int
{
    SpanOneHour,
    SpanThreeHours,
    SpanEightHours,
    SpanDay,
    SpanMonth,
    SpanYear,
    SpanCount
};

struct TSpanInfo
{
    TTextEntry Text;
    /// The name on the command line of the tools.
    QStringView Name;
    /// The length of the visible stretch in hours; the month span counts 31 days, the year span 366.
    unsigned Hours;
    /// The time axis' labels; the year span's name the months instead, unless it is zoomed into a few weeks.
    QStringView LabelFormat;
};

/// Indexed by TSpan.
inline constexpr std::array<TSpanInfo, SpanCount> SpanTable = {{
    {TxtSpan1Hour, u"1h", 1, u"hh:mm"},
    {TxtSpan3Hours, u"3h", 3, u"hh:mm"},
    {TxtSpan8Hours, u"8h", 8, u"hh:mm"},
    {TxtSpan1Day, u"day", 24, u"hh:mm"},
    {TxtSpan1Month, u"month", 744, u"dd."},
    {TxtSpan1Year, u"year", 8784, u"dd.MM."},
}};

/// A month or a year: the spans whose buttons and track bar step by whole calendar months or years.
constexpr bool IsCalendarSpan(int span)
{
    return span == SpanMonth || span == SpanYear;
}

/// One, three or eight hours: the spans whose track bar selects the start hour.
constexpr bool IsHourSpan(int span)
{
    return span >= SpanOneHour && span <= SpanEightHours;
}
