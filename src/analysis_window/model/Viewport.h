// What a window shows of its analysis, as one value, and the rules that move it through the loaded days: pure
// functions of the value, the move and the analysis.
#pragma once

#include "LogAnalysis.h"
#include "Spans.h"

#include <optional>
#include <utility>
#include <vector>

/// The window's track bar: the range of positions and where it stands.
struct TSlider
{
    int Maximum = 0;
    int Position = 0;
    bool Enabled = false;
    bool operator==(const TSlider&) const = default;
};

/// What the values chart's title line names: a day, a month, a year, or every day a scrolled stretch touches.
struct TTitle
{
    enum class TKind
    {
        None,
        Day,
        Month,
        Year,
        Stretch
    };
    TKind Kind = TKind::None;
    TDateTime From = 0;
    TDateTime To = 0;
    bool operator==(const TTitle&) const = default;
};

/// What is in view.
struct TViewport
{
    TSpan Span = SpanDay;
    /// The start of the loaded day shown, or of the month or year shown in those spans.
    TDateTime Start = 0;
    /// The loaded day shown, counted from the first, and its month, counted among the months that hold days.
    int DayIndex = 0;
    int MonthIndex = 0;
    /// In the hour spans, the first hour shown.
    int StartHour = 0;
    /// The stretch in view.
    TDateTime From = 0;
    TDateTime To = 1;
    /// The stretch that the last move showed; a zoom leaves it, and the series of the days shown, as they were.
    TDateTime DaysFrom = 0;
    TDateTime DaysTo = 1;
    /// While zoomed, the stretch in view before.
    std::optional<std::pair<TDateTime, TDateTime>> Unzoomed;
    TTitle Title;
    /// In the year span, the year before beside the year shown.
    bool CompareYearBefore = false;

    bool operator==(const TViewport&) const = default;
    /// The hour after the last one shown, counted from Start: in the day span 24.
    int EndHour() const { return StartHour + (IsHourSpan(Span) ? int(SpanTable[Span].Hours) : 24); }
};

/// The moves through the loaded days. Each gives the new view; a move that does not apply gives the view unchanged.
namespace Navigation {
/// The span items the analysis offers: the month span for more than one day, the year span for more than one month.
int OfferedSpans(const TLogAnalysis& analysis);
/// The first day in full, in the day span.
TViewport FirstDay(const TLogAnalysis& analysis);
/// The track bar of the view: the day, the start hour, the month or the year.
TSlider SliderOf(const TViewport& view, const TLogAnalysis& analysis);
int FirstYear(const TLogAnalysis& analysis);
int LastYear(const TLogAnalysis& analysis);
/// In the year span, when the year before the one shown has loaded days.
bool CanCompareYearBefore(const TViewport& view, const TLogAnalysis& analysis);

/// Another span: the day or month shown so far in it, or its year; the hour spans keep their start where they can.
TViewport WithSpan(const TViewport& view, TSpan span, const TLogAnalysis& analysis);
/// What a track bar position selects: the day, the start hour, the month or the year. Undoes a zoom.
TViewport AtPosition(const TViewport& view, int position, const TLogAnalysis& analysis);
/// The previous or next loaded day (the hour spans: its same hours), or the first or last month or year.
TViewport Jumped(const TViewport& view, bool forward, const TLogAnalysis& analysis);
/// The first or last loaded day, month or year.
TViewport AtEnd(const TViewport& view, bool last, const TLogAnalysis& analysis);
/// In the month and year spans, the previous or next month or year.
TViewport SteppedMonthOrYear(const TViewport& view, bool forward, const TLogAnalysis& analysis);
/// In the other spans, the stretch moved by 2.5 % of its width; the day or hours shown follow to the nearest.
TViewport Scrolled(const TViewport& view, bool forward, const TLogAnalysis& analysis);
/// A month or year in the calendar spans, a scroll step in the others.
TViewport Stepped(const TViewport& view, bool forward, const TLogAnalysis& analysis);
/// The stretch from `minimum` to `maximum`, never narrower than an hour.
TViewport Zoomed(const TViewport& view, TDateTime minimum, TDateTime maximum);
TViewport ZoomUndone(const TViewport& view);
/// Dragged sideways to this stretch; the day or hours shown stay as they were for the next move.
TViewport Panned(const TViewport& view, TDateTime minimum, TDateTime maximum);
/// The loaded day of `date` (the hour spans keep their hours), its month in the month span, its year in the year
/// span; none when the span has nothing there.
std::optional<TViewport> AtDate(const TViewport& view, TDateTime date, const TLogAnalysis& analysis);
/// In the hour spans, the hours from `hour` on, as far as the day allows.
TViewport FromHour(const TViewport& view, int hour);
TViewport ComparingYearBefore(const TViewport& view, bool compare, const TLogAnalysis& analysis);
/// The view of the newest record: a view that shows it keeps showing it as it comes.
TViewport AtNewest(const TViewport& view, TDateTime newest, const TLogAnalysis& analysis);
} // namespace Navigation
