// Moving through the data: the span, the track bar, the jumps and scroll steps, the zoom and the panning.
#include "AnalysisViewModel.h"

#include <algorithm>
#include <cmath>

namespace {

// A scroll step moves the stretch by this share of its width.
constexpr double ScrollShare = 0.025;

// Zoomed into the month span closer than this, the ticks come more than once a day and need the time as well.
constexpr double DaysLabelledWithTimes = 4;
// The year span's counterpart of DaysLabelledWithTimes: ChartZoom gives a year zoom narrower than
// this many days day-and-month labels instead of month names.
constexpr double DaysLabelledWithMonthNames = 62;

// The first day of the month after the one `monthStart` lies in, at the same day number.
TDateTime nextMonth(TDateTime monthStart)
{
    const TDate date = DecodeDate(monthStart);
    // A December start rolls over into January of the following year; the result is the end of a
    // month's window in SpanTimeChange and SliderTimeChange.
    return date.Month == 12 ? EncodeDate(date.Year + 1, 1, date.Day) : EncodeDate(date.Year, date.Month + 1, date.Day);
}

} // namespace

void TAnalysisViewModel::setSpanItems(int count, int selected)
{
    if (SpanItems == count && Span == selected)
        return;
    SpanItems = count;
    Span = selected;
    emit spanChanged();
}

// Moves and rescales the track bar without running SliderTimeChange, keeping its enabled state; no
// signal goes out when nothing differs.
void TAnalysisViewModel::setSliderDetached(int maximum, int position)
{
    const TSlider slider{maximum, position, SliderState.Enabled};
    if (slider == SliderState)
        return;
    SliderState = slider;
    emit sliderChanged();
}

void TAnalysisViewModel::moveSlider(int position)
{
    // As a track bar does: a position it already has runs no handler.
    if (position == SliderState.Position)
        return;
    SliderTimeChange(position);
}

// Clearing the month names lets the format show, since setYearLabels puts month names on the axis;
// both charts get the same axis.
void TAnalysisViewModel::setTimeLabels(const QString& format)
{
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.LabelFormat = format;
    axis.MonthNames.clear();
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
}

// Without a saved window nothing happens. ChartZoom may have added times to the month labels or
// dropped the year's month names, so the span's own labels are restored afterwards.
void TAnalysisViewModel::UndoZoom()
{
    if (!UnzoomedWindow)
        return;
    const auto [minimum, maximum] = *UnzoomedWindow;
    UnzoomedWindow.reset();
    SetTimeWindow(minimum, maximum);
    if (MonthMode)
        setTimeLabels(QStringLiteral("dd."));
    if (YearMode)
        setYearLabels();
}

// Order matters: the zoom is undone and the totals settled, then the year and month modes are left
// or entered, and only then is the track bar set up for the new span kind. Without an analysis
// only the selection is stored.
void TAnalysisViewModel::SpanTimeChange(int selected)
{
    // Only an item the box offers is a span: a month of one day has nothing to show.
    if (selected < 0 || selected >= SpanItems)
        return;
    Span = selected;
    emit spanChanged();
    if (!HasAnalysis())
        return;
    UndoZoom();
    // The daily totals exist only in the month and the year span.
    TotalsEnabled = IsCalendarSpan(selected);
    for (TChannel total : {Volume, Energy}) {
        if (!TotalsEnabled && Ticked[total]) {
            setTicked(total, false);
            HideGraph(total);
        }
    }
    emit channelsChanged();

    // leaveYear picks a day in the shown year before the month entry below reads DayIndex.
    if (YearMode && selected != SpanYear)
        leaveYear();
    // From the month to a day or hour span, the whole day the analysis gives for that month is
    // shown, and a start hour of 0 makes the hour spans below begin at midnight.
    if (MonthMode && selected >= 0 && selected <= SpanDay) {
        MonthMode = false;
        StartHour = 0;
        EndHour = 24;
        DayIndex = unsigned(Analysis->GetDayIndexByMonth(int(MonthIndex)));
        CurrentStart = Analysis->GetStartDate(DayIndex);
        SetTimeWindow(CurrentStart, CurrentStart + 1);
        setTimeLabels(QStringLiteral("hh:mm"));
        setTitleLine(TTitleKind::Day, CurrentStart);
    }
    if (selected == SpanMonth && !MonthMode) {
        MonthMode = true;
        StartHour = 0;
        MonthIndex = unsigned(Analysis->GetMonthIndexByDay(int(DayIndex)));
        CurrentStart = Analysis->GetDateByMonthIndex(int(MonthIndex));
        SetTimeWindow(CurrentStart, nextMonth(CurrentStart));
        setTimeLabels(QStringLiteral("dd."));
        setTitleLine(TTitleKind::Month, CurrentStart);
    }
    if (selected == SpanYear && !YearMode) {
        HideCheckedGraphs();
        YearMode = true;
        MonthMode = false;
        StartHour = 0;
        setYearLabels();
        showYear(DecodeDate(CurrentStart).Year);
    }

    // The start hour is clamped so the stretch ends by midnight: start 20 with eight hours gives
    // 16 to 24. Choosing the length already shown returns here.
    if (IsHourSpan(selected)) {
        const unsigned hours = SpanTable[selected].Hours;
        if (hours == EndHour - StartHour)
            return;
        StartHour = std::min(StartHour, 24 - hours);
        EndHour = StartHour + hours;
        setSliderDetached(int(24 - hours), int(StartHour));
        Chart.SetMouseAction(TMouseAction::Pan);
        SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    } else if (IsCalendarSpan(selected)) {
        if (selected == SpanMonth)
            setSliderDetached(Analysis->GetMonthCount() - 1, int(MonthIndex));
        StartHour = 0;
        EndHour = SpanTable[selected].Hours;
        Chart.SetMouseAction(TMouseAction::Zoom);
    } else {
        StartHour = 0;
        EndHour = 24;
        setSliderDetached(Analysis->GetDayCount() - 1, int(DayIndex));
        Chart.SetMouseAction(TMouseAction::Zoom);
        SetTimeWindow(CurrentStart, CurrentStart + 1);
    }
    // A slider with a single position stays disabled.
    SliderState.Enabled = SliderState.Maximum > 0;
    emit sliderChanged();
    emit commandsChanged();
}

// The current item matches nothing here, so retyping its name only resets the box text.
void TAnalysisViewModel::SpanTextConfirmed(const QString& text)
{
    for (int item = 0; item < SpanItems; ++item) {
        if (text.trimmed().compare(Language.Text(SpanTable[item].Text), Qt::CaseInsensitive) == 0 && item != Span) {
            SpanTimeChange(item);
            return;
        }
    }
    // Any other text would leave the box naming one span while the window shows another.
    emit spanChanged();
}

// Undoing the zoom first means even a repeated position resets the view. The position is a year
// offset from firstYear, a month index, a day index, or in the hour spans a start hour.
void TAnalysisViewModel::SliderTimeChange(int position)
{
    if (!HasAnalysis())
        return;
    if (SliderState.Position != position) {
        SliderState.Position = position;
        emit sliderChanged();
    }
    UndoZoom();
    if (Span == SpanYear) {
        showYear(firstYear() + position);
        return;
    }
    if (Span == SpanMonth) {
        MonthIndex = unsigned(position);
        CurrentStart = Analysis->GetDateByMonthIndex(position);
        SetTimeWindow(CurrentStart, nextMonth(CurrentStart));
        setTitleLine(TTitleKind::Month, CurrentStart);
        return;
    }
    if (Span == SpanDay) {
        DayIndex = unsigned(position);
        CurrentStart = Analysis->GetStartDate(DayIndex);
    } else {
        // The stretch keeps its length: from 2 to 5 moved to 10 gives 10 to 13, so EndHour must be
        // computed before StartHour changes.
        EndHour = EndHour + unsigned(position) - StartHour;
        StartHour = unsigned(position);
    }
    SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    setTitleLine(TTitleKind::Day, CurrentStart);
    emit commandsChanged();
}

// Used where the slider holds the start hour rather than the day: the hours stay, the day changes.
// dayIndex must name a loaded day; the callers in this file check HasAnalysis first.
void TAnalysisViewModel::JumpToDay(unsigned dayIndex)
{
    DayIndex = dayIndex;
    CurrentStart = Analysis->GetStartDate(DayIndex);
    UndoZoom();
    Chart.SetMouseAction(TMouseAction::Pan);
    SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    setTitleLine(TTitleKind::Day, CurrentStart);
    emit commandsChanged();
}

// The hour spans go to the previous day with the same hours, leaving the slider on the start hour.
void TAnalysisViewModel::ButtonJumpLeftClick()
{
    if (!HasAnalysis())
        return;
    if (IsCalendarSpan(Span)) {
        moveSlider(0);
    } else if (Span == SpanDay) {
        // At the first day the day is shown again, unzoomed.
        if (SliderState.Position > 0)
            moveSlider(SliderState.Position - 1);
        else
            SliderTimeChange(SliderState.Position);
    } else if (DayIndex > 0) {
        JumpToDay(DayIndex - 1);
    }
}

void TAnalysisViewModel::ButtonJumpRightClick()
{
    if (!HasAnalysis())
        return;
    if (IsCalendarSpan(Span)) {
        moveSlider(SliderState.Maximum);
    } else if (Span == SpanDay) {
        if (SliderState.Position < SliderState.Maximum)
            moveSlider(SliderState.Position + 1);
        else
            SliderTimeChange(SliderState.Position);
    } else if (DayIndex + 1 < unsigned(Analysis->GetDayCount())) {
        JumpToDay(DayIndex + 1);
    }
}

// An item already shown still reruns SliderTimeChange to undo a zoom; the hour spans only change
// day when the target differs.
void TAnalysisViewModel::JumpToEnd(bool last)
{
    if (!HasAnalysis())
        return;
    if (IsCalendarSpan(Span) || Span == SpanDay) {
        const int target = last ? SliderState.Maximum : 0;
        if (SliderState.Position != target)
            moveSlider(target);
        else
            SliderTimeChange(target);
        return;
    }
    const unsigned target = last ? unsigned(Analysis->GetDayCount() - 1) : 0;
    if (target != DayIndex)
        JumpToDay(target);
}

void TAnalysisViewModel::ButtonScrollLeftClick()
{
    if (HasAnalysis() && IsCalendarSpan(Span))
        moveSlider(std::max(SliderState.Position - 1, 0));
}

void TAnalysisViewModel::ButtonScrollRightClick()
{
    if (HasAnalysis() && IsCalendarSpan(Span))
        moveSlider(std::min(SliderState.Position + 1, SliderState.Maximum));
}

void TAnalysisViewModel::StepLeftOrRight(bool right)
{
    if (IsCalendarSpan(Span))
        right ? ButtonScrollRightClick() : ButtonScrollLeftClick();
    else
        right ? ScrollStepRight() : ScrollStepLeft();
}

// The step scales with the window: a day moves 36 minutes, a one-hour window 1.5 minutes. A saved
// zoom stays, so UndoZoom still returns to the window before it.
void TAnalysisViewModel::scrollStep(double share)
{
    if (!HasAnalysis() || IsCalendarSpan(Span))
        return;
    const TDateTimeAxis axis = Chart.BottomAxis();
    const double step = share * (axis.Maximum - axis.Minimum);
    SetTimeWindow(axis.Minimum + step, axis.Maximum + step);
    SyncAfterScroll();
}

void TAnalysisViewModel::ScrollStepLeft()
{
    scrollStep(-ScrollShare);
}

void TAnalysisViewModel::ScrollStepRight()
{
    scrollStep(ScrollShare);
}

// Pulls the navigation state after a free shift to the nearest item the slider can show, walking
// one day or hour at a time from the current one; month and year views keep theirs.
void TAnalysisViewModel::SyncAfterScroll()
{
    if (MonthMode || YearMode || !HasAnalysis())
        return;
    const TDateTime m = Chart.BottomAxis().Minimum;
    const TDateTime M = Chart.BottomAxis().Maximum;

    setTitleLine(TTitleKind::Stretch, m, M);

    const int lastDay = Analysis->GetDayCount() - 1;
    const auto dayOf = [](TDateTime value) { return std::floor(value); };
    int i = int(DayIndex);
    TDateTime c = CurrentStart;
    if (Span == SpanDay) {
        // The loaded day whose start is nearest to the stretch's start.
        if (dayOf(CurrentStart) - 0.5 > m) {
            // Each earlier day still starting after m is adopted; c stops on the first one not
            // after m. From day 100 with m at 99.3 and day 99 loaded, it stops at 99.
            while (i > 0) {
                c = Analysis->GetStartDate(unsigned(--i));
                if (dayOf(c) <= m)
                    break;
                CurrentStart = c;
                DayIndex = unsigned(i);
            }
        } else if (dayOf(CurrentStart) + 0.5 < m) {
            while (i < lastDay) {
                c = Analysis->GetStartDate(unsigned(++i));
                if (dayOf(c) >= m)
                    break;
                CurrentStart = c;
                DayIndex = unsigned(i);
            }
        }
        // Ties go to c; with no walk both are the current day. In the example 99 is 0.3 away
        // against 0.7, so day 99 is shown.
        if (!(std::abs(dayOf(CurrentStart) - m) < std::abs(dayOf(c) - m))) {
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
        setSliderDetached(SliderState.Maximum, int(DayIndex));
        emit commandsChanged();
        return;
    }

    // The hour slot of the same length whose start is nearest to the stretch's start.
    const int length = int(EndHour) - int(StartHour);
    const int lastStart = 24 - length;
    int h = int(StartHour);
    const auto slotStart = [&](TDateTime day, int hour) { return dayOf(day) + hour / 24.0; };
    // Stepping back from hour 0 wraps to the previous day's last slot that fits. Length 3 at hour
    // 1, with m at 22.2 hours of the day before and that day loaded, adopts hour 0 and stops with
    // c at hour 21 the day before.
    if (dayOf(CurrentStart) + (int(StartHour) - 0.5) / 24 > m) {
        while (i > 0 || h > 0) {
            if (h > 0) {
                --h;
            } else {
                h = lastStart;
                c = Analysis->GetStartDate(unsigned(--i));
            }
            if (slotStart(c, h) <= m)
                break;
            StartHour = unsigned(h);
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
    } else if (dayOf(CurrentStart) + (int(StartHour) + 0.5) / 24 < m) {
        while (i < lastDay || h < lastStart) {
            if (h < lastStart) {
                ++h;
            } else {
                h = 0;
                c = Analysis->GetStartDate(unsigned(++i));
            }
            if (slotStart(c, h) >= m)
                break;
            StartHour = unsigned(h);
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
    }
    // In that example hour 21 is 1.2 hours from m against 1.8 for hour 0, so the stretch starts at
    // 21.
    if (!(std::abs(slotStart(CurrentStart, int(StartHour)) - m) < std::abs(slotStart(c, h) - m))) {
        StartHour = unsigned(h);
        CurrentStart = c;
        DayIndex = unsigned(i);
    }
    EndHour = StartHour + unsigned(length);
    setSliderDetached(SliderState.Maximum, int(StartHour));
    emit commandsChanged();
}

// A selection narrower than OneHour is widened equally on both sides, and only the first of nested
// zooms saves its window, so UndoZoom returns to the unzoomed view.
void TAnalysisViewModel::ChartZoom(TDateTime minimum, TDateTime maximum)
{
    if (!HasAnalysis())
        return;
    if (maximum - minimum < OneHour) {
        const double widen = (OneHour - (maximum - minimum)) / 2;
        minimum -= widen;
        maximum += widen;
    }
    if (!UnzoomedWindow)
        UnzoomedWindow = std::pair(Chart.BottomAxis().Minimum, Chart.BottomAxis().Maximum);
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.Minimum = minimum;
    axis.Maximum = maximum;
    if (MonthMode)
        axis.LabelFormat =
            maximum - minimum < DaysLabelledWithTimes ? QStringLiteral("dd. hh:mm") : QStringLiteral("dd.");
    // Zoomed into a year closer than two months, month names alone would leave the axis almost bare.
    if (YearMode && maximum - minimum < DaysLabelledWithMonthNames) {
        axis.MonthNames.clear();
        axis.LabelFormat = QStringLiteral("dd.MM.");
    }
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
}

void TAnalysisViewModel::ChartUndoZoom()
{
    UndoZoom();
}

void TAnalysisViewModel::ChartScroll(TDateTime minimum, TDateTime maximum)
{
    if (!HasAnalysis())
        return;
    // The days now in view get their series; the navigation state follows with the next scroll step.
    SetTimeWindow(minimum, maximum);
}
