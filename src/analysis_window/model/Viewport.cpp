#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace {

// A scroll step moves the stretch by this share of its width.
constexpr double ScrollShare = 0.025;

// Timestamps and the edges of a stretch are worked out in different ways; half a second tells them apart safely.
constexpr TDateTime Tolerance = 0.5 / 86400;

// The first day of the month after the one `monthStart` lies in, at the same day number.
TDateTime nextMonth(TDateTime monthStart)
{
    const TDate date = DecodeDate(monthStart);
    return date.Month == 12 ? EncodeDate(date.Year + 1, 1, date.Day) : EncodeDate(date.Year, date.Month + 1, date.Day);
}

int yearOf(TDateTime value)
{
    return DecodeDate(value).Year;
}

// A move to another stretch: its days' series come into view.
void showStretch(TViewport& view, TDateTime from, TDateTime to)
{
    view.From = view.DaysFrom = from;
    view.To = view.DaysTo = to;
}

void showHoursOfTheDay(TViewport& view)
{
    showStretch(view, view.Start + view.StartHour / 24.0, view.Start + view.EndHour() / 24.0);
}

void showYear(TViewport& view, int year, const TLogAnalysis& analysis)
{
    view.Start = EncodeDate(year, 1, 1);
    // Without days of the year before, there is nothing to compare with.
    if (view.CompareYearBefore && !Navigation::CanCompareYearBefore(view, analysis))
        view.CompareYearBefore = false;
    showStretch(view, view.Start, EncodeDate(year + 1, 1, 1));
    view.Title = {TTitle::TKind::Year, view.Start, 0};
}

// The same hours of another loaded day.
TViewport jumpedToDay(TViewport view, int dayIndex, const TLogAnalysis& analysis)
{
    view = Navigation::ZoomUndone(view);
    view.DayIndex = dayIndex;
    view.Start = analysis.GetStartDate(unsigned(dayIndex));
    showHoursOfTheDay(view);
    view.Title = {TTitle::TKind::Day, view.Start, 0};
    return view;
}

// As a track bar moves: a position it already has selects nothing.
TViewport movedTo(const TViewport& view, int position, const TLogAnalysis& analysis)
{
    if (position == Navigation::SliderOf(view, analysis).Position)
        return view;
    return Navigation::AtPosition(view, position, analysis);
}

// Leaves the year span for a day of the year shown: the one shown before, if it lies in that year.
void leaveYear(TViewport& view, const TLogAnalysis& analysis)
{
    view.CompareYearBefore = false;
    const int year = yearOf(view.Start);
    if (yearOf(analysis.GetStartDate(unsigned(view.DayIndex))) != year) {
        int day = 0;
        while (day + 1 < analysis.GetDayCount() && yearOf(analysis.GetStartDate(unsigned(day))) != year)
            ++day;
        view.DayIndex = day;
        view.MonthIndex = analysis.GetMonthIndexByDay(day);
    }
    view.Start = analysis.GetStartDate(unsigned(view.DayIndex));
    view.StartHour = 0;
    view.Title = {TTitle::TKind::Day, view.Start, 0};
}

// After a scroll step: the loaded day (or the hours of one) nearest to the stretch, named by every day it touches.
void followScroll(TViewport& view, const TLogAnalysis& analysis)
{
    const TDateTime m = view.From;
    view.Title = {TTitle::TKind::Stretch, view.From, view.To};
    const int lastDay = analysis.GetDayCount() - 1;
    const auto dayOf = [](TDateTime value) { return std::floor(value); };
    const auto startOf = [&analysis](int day) { return analysis.GetStartDate(unsigned(day)); };
    int i = view.DayIndex;
    TDateTime c = view.Start;
    if (view.Span == SpanDay) {
        // The loaded day whose start is nearest to the stretch's start.
        if (dayOf(view.Start) - 0.5 > m) {
            while (i > 0) {
                c = startOf(--i);
                if (dayOf(c) <= m)
                    break;
                view.Start = c;
                view.DayIndex = i;
            }
        } else if (dayOf(view.Start) + 0.5 < m) {
            while (i < lastDay) {
                c = startOf(++i);
                if (dayOf(c) >= m)
                    break;
                view.Start = c;
                view.DayIndex = i;
            }
        }
        if (!(std::abs(dayOf(view.Start) - m) < std::abs(dayOf(c) - m))) {
            view.Start = c;
            view.DayIndex = i;
        }
        return;
    }
    // The hour slot of the same length whose start is nearest to the stretch's start.
    const int length = view.EndHour() - view.StartHour;
    const int lastStart = 24 - length;
    int h = view.StartHour;
    const auto slotStart = [&](TDateTime day, int hour) { return dayOf(day) + hour / 24.0; };
    if (dayOf(view.Start) + (view.StartHour - 0.5) / 24 > m) {
        while (i > 0 || h > 0) {
            if (h > 0) {
                --h;
            } else {
                h = lastStart;
                c = startOf(--i);
            }
            if (slotStart(c, h) <= m)
                break;
            view.StartHour = h;
            view.Start = c;
            view.DayIndex = i;
        }
    } else if (dayOf(view.Start) + (view.StartHour + 0.5) / 24 < m) {
        while (i < lastDay || h < lastStart) {
            if (h < lastStart) {
                ++h;
            } else {
                h = 0;
                c = startOf(++i);
            }
            if (slotStart(c, h) >= m)
                break;
            view.StartHour = h;
            view.Start = c;
            view.DayIndex = i;
        }
    }
    if (!(std::abs(slotStart(view.Start, view.StartHour) - m) < std::abs(slotStart(c, h) - m))) {
        view.StartHour = h;
        view.Start = c;
        view.DayIndex = i;
    }
}

} // namespace

namespace Navigation {

int OfferedSpans(const TLogAnalysis& analysis)
{
    // A month of one day has no daily totals to show: a range whose first and last file have the same date, or
    // whose other files did not load, is shown as a single day is.
    return analysis.GetDayCount() <= 1 ? SpanMonth : analysis.GetMonthCount() > 1 ? SpanCount : SpanYear;
}

int FirstYear(const TLogAnalysis& analysis)
{
    return yearOf(analysis.GetStartDate(0));
}

int LastYear(const TLogAnalysis& analysis)
{
    return yearOf(analysis.LastDay()->StartDate);
}

TViewport FirstDay(const TLogAnalysis& analysis)
{
    TViewport view;
    view.Start = analysis.GetStartDate(0);
    showStretch(view, view.Start, view.Start + 1);
    view.Title = {TTitle::TKind::Day, view.Start, 0};
    return view;
}

TSlider SliderOf(const TViewport& view, const TLogAnalysis& analysis)
{
    TSlider slider;
    if (IsHourSpan(view.Span))
        slider = {24 - int(SpanTable[view.Span].Hours), view.StartHour};
    else if (view.Span == SpanDay)
        slider = {analysis.GetDayCount() - 1, view.DayIndex};
    else if (view.Span == SpanMonth)
        slider = {analysis.GetMonthCount() - 1, view.MonthIndex};
    else
        slider = {LastYear(analysis) - FirstYear(analysis), yearOf(view.Start) - FirstYear(analysis)};
    slider.Enabled = slider.Maximum > 0;
    return slider;
}

bool CanCompareYearBefore(const TViewport& view, const TLogAnalysis& analysis)
{
    if (view.Span != SpanYear)
        return false;
    // Asked at every change of the commands: the days are in date order.
    const int before = yearOf(view.Start) - 1;
    const std::vector<const TDay*> days = analysis.Days();
    const auto first = std::ranges::lower_bound(days, EncodeDate(before, 1, 1), {}, &TDay::StartDate);
    return first != days.end() && (*first)->StartDate < EncodeDate(before + 1, 1, 1);
}

TViewport WithSpan(const TViewport& current, TSpan span, const TLogAnalysis& analysis)
{
    // Only an item the box offers is a span: a month of one day has nothing to show.
    if (span < 0 || span >= OfferedSpans(analysis))
        return current;
    TViewport view = ZoomUndone(current);
    const TSpan before = view.Span;
    view.Span = span;
    if (before == SpanYear && span != SpanYear)
        leaveYear(view, analysis);
    if (before == SpanMonth && span <= SpanDay) {
        view.StartHour = 0;
        view.DayIndex = analysis.GetDayIndexByMonth(view.MonthIndex);
        view.Start = analysis.GetStartDate(unsigned(view.DayIndex));
        showStretch(view, view.Start, view.Start + 1);
        view.Title = {TTitle::TKind::Day, view.Start, 0};
    }
    if (span == SpanMonth && before != SpanMonth) {
        view.StartHour = 0;
        view.MonthIndex = analysis.GetMonthIndexByDay(view.DayIndex);
        view.Start = analysis.GetDateByMonthIndex(view.MonthIndex);
        showStretch(view, view.Start, nextMonth(view.Start));
        view.Title = {TTitle::TKind::Month, view.Start, 0};
    }
    if (span == SpanYear && before != SpanYear) {
        view.StartHour = 0;
        showYear(view, yearOf(view.Start), analysis);
    }
    if (IsHourSpan(span)) {
        // The span shown already changes nothing; coming from the day, the month or the year, the day was shown.
        if (before == span)
            return view;
        view.StartHour = std::min(view.StartHour, 24 - int(SpanTable[span].Hours));
        showHoursOfTheDay(view);
    } else if (span == SpanDay) {
        view.StartHour = 0;
        showStretch(view, view.Start, view.Start + 1);
    } else {
        view.StartHour = 0;
    }
    return view;
}

TViewport AtPosition(const TViewport& current, int position, const TLogAnalysis& analysis)
{
    TViewport view = ZoomUndone(current);
    if (view.Span == SpanYear) {
        showYear(view, FirstYear(analysis) + position, analysis);
        return view;
    }
    if (view.Span == SpanMonth) {
        view.MonthIndex = position;
        view.Start = analysis.GetDateByMonthIndex(position);
        showStretch(view, view.Start, nextMonth(view.Start));
        view.Title = {TTitle::TKind::Month, view.Start, 0};
        return view;
    }
    if (view.Span == SpanDay) {
        view.DayIndex = position;
        view.Start = analysis.GetStartDate(unsigned(position));
    } else {
        view.StartHour = position;
    }
    showHoursOfTheDay(view);
    view.Title = {TTitle::TKind::Day, view.Start, 0};
    return view;
}

TViewport Jumped(const TViewport& view, bool forward, const TLogAnalysis& analysis)
{
    const TSlider slider = SliderOf(view, analysis);
    if (IsCalendarSpan(view.Span))
        return movedTo(view, forward ? slider.Maximum : 0, analysis);
    if (view.Span == SpanDay) {
        // At the first or last day the day is shown again, unzoomed.
        const int position = forward ? std::min(slider.Position + 1, slider.Maximum) : std::max(slider.Position - 1, 0);
        return AtPosition(view, position, analysis);
    }
    const int day = view.DayIndex + (forward ? 1 : -1);
    if (day < 0 || day >= analysis.GetDayCount())
        return view;
    return jumpedToDay(view, day, analysis);
}

TViewport AtEnd(const TViewport& view, bool last, const TLogAnalysis& analysis)
{
    if (IsCalendarSpan(view.Span) || view.Span == SpanDay)
        return AtPosition(view, last ? SliderOf(view, analysis).Maximum : 0, analysis);
    const int target = last ? analysis.GetDayCount() - 1 : 0;
    return target == view.DayIndex ? view : jumpedToDay(view, target, analysis);
}

TViewport SteppedMonthOrYear(const TViewport& view, bool forward, const TLogAnalysis& analysis)
{
    if (!IsCalendarSpan(view.Span))
        return view;
    const TSlider slider = SliderOf(view, analysis);
    return movedTo(view, forward ? std::min(slider.Position + 1, slider.Maximum) : std::max(slider.Position - 1, 0),
                   analysis);
}

TViewport Scrolled(const TViewport& current, bool forward, const TLogAnalysis& analysis)
{
    if (IsCalendarSpan(current.Span))
        return current;
    TViewport view = current;
    const double step = (forward ? ScrollShare : -ScrollShare) * (view.To - view.From);
    showStretch(view, view.From + step, view.To + step);
    followScroll(view, analysis);
    return view;
}

TViewport Stepped(const TViewport& view, bool forward, const TLogAnalysis& analysis)
{
    return IsCalendarSpan(view.Span) ? SteppedMonthOrYear(view, forward, analysis) : Scrolled(view, forward, analysis);
}

TViewport Zoomed(const TViewport& current, TDateTime minimum, TDateTime maximum)
{
    TViewport view = current;
    if (maximum - minimum < OneHour) {
        const double widen = (OneHour - (maximum - minimum)) / 2;
        minimum -= widen;
        maximum += widen;
    }
    if (!view.Unzoomed)
        view.Unzoomed = std::pair(view.From, view.To);
    view.From = minimum;
    view.To = maximum;
    return view;
}

TViewport ZoomUndone(const TViewport& current)
{
    if (!current.Unzoomed)
        return current;
    TViewport view = current;
    const auto [minimum, maximum] = *view.Unzoomed;
    view.Unzoomed.reset();
    showStretch(view, minimum, maximum);
    return view;
}

TViewport Panned(const TViewport& current, TDateTime minimum, TDateTime maximum)
{
    TViewport view = current;
    showStretch(view, minimum, maximum);
    return view;
}

std::optional<TViewport> AtDate(const TViewport& view, TDateTime date, const TLogAnalysis& analysis)
{
    const TDate wanted = DecodeDate(date);
    if (view.Span == SpanYear) {
        if (wanted.Year < FirstYear(analysis) || wanted.Year > LastYear(analysis))
            return std::nullopt;
        return AtPosition(view, wanted.Year - FirstYear(analysis), analysis);
    }
    int day = 0;
    while (day < analysis.GetDayCount() && std::floor(analysis.GetStartDate(unsigned(day))) != std::floor(date))
        ++day;
    if (view.Span == SpanMonth) {
        for (int month = 0; month < analysis.GetMonthCount(); ++month) {
            const TDate start = DecodeDate(analysis.GetDateByMonthIndex(month));
            if (start.Year == wanted.Year && start.Month == wanted.Month)
                return AtPosition(view, month, analysis);
        }
        return std::nullopt;
    }
    if (day == analysis.GetDayCount())
        return std::nullopt;
    // As the track bar shows a day, unzoomed; the hour spans keep their hours.
    return view.Span == SpanDay ? AtPosition(view, day, analysis) : jumpedToDay(view, day, analysis);
}

TViewport FromHour(const TViewport& view, int hour)
{
    if (!IsHourSpan(view.Span))
        return view;
    TViewport moved = ZoomUndone(view);
    moved.StartHour = std::clamp(hour, 0, 24 - int(SpanTable[view.Span].Hours));
    showHoursOfTheDay(moved);
    moved.Title = {TTitle::TKind::Day, moved.Start, 0};
    return moved;
}

TViewport ComparingYearBefore(const TViewport& current, bool compare, const TLogAnalysis& analysis)
{
    if (compare == current.CompareYearBefore || (compare && !CanCompareYearBefore(current, analysis)))
        return current;
    TViewport view = current;
    view.CompareYearBefore = compare;
    return view;
}

TViewport AtNewest(const TViewport& view, TDateTime newest, const TLogAnalysis& analysis)
{
    if (newest < view.To - Tolerance)
        return view;
    if (IsCalendarSpan(view.Span) || view.Span == SpanDay)
        return AtPosition(view, SliderOf(view, analysis).Maximum, analysis);
    // The hours of the span, the newest record in the last of them.
    const int hours = int(SpanTable[view.Span].Hours);
    const int hourOfNewest = int(std::floor((newest - std::floor(newest)) * 24 + 1e-6));
    const int lastDay = analysis.GetDayCount() - 1;
    const TViewport onLastDay = view.DayIndex != lastDay ? jumpedToDay(view, lastDay, analysis) : view;
    return AtPosition(onLastDay, std::clamp(hourOfNewest - hours + 1, 0, 24 - hours), analysis);
}

} // namespace Navigation
