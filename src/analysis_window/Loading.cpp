// Loading an analysis into the window, the visible stretch of time, and the layout of the chart axes.
#include "ChildForm.h"

#include "Channel.h"
#include "ChartView.h"
#include "DateTexts.h"
#include "Error.h"
#include "Spans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <cmath>
#include <span>

// Brings the window back to the state of a new one: the timer is stopped, the analysis and the
// saved unzoomed window are dropped, every box is unticked, the span is set to a day, and the
// title, captions and file count are cleared. LoadFile and LoadRange call it before loading, and
// AbortMultiDay calls it after a failed range.
void TChildform::ResetWindow()
{
    StopScrollTimer();
    UnzoomedWindow.reset();
    Analysis.reset();
    // All fifteen: a daily total left ticked from the month span would come back on the next range.
    for (const TChannelRow& row : Channels)
        row.Box->setChecked(false);
    Channels[Volume].Box->setEnabled(false);
    Channels[Energy].Box->setEnabled(false);
    // The slider goes back to 0 and keeps whatever enabled state it has now.
    setSlider(0, SliderTime->isEnabled());
    {
        // The blocker keeps this index change from reaching the span box's signal handlers, so the
        // reset triggers no span switch.
        const QSignalBlocker blocker(SpanTime);
        SpanTime->setCurrentIndex(SpanDay);
        SpanTextTyped = false;
    }
    Chart.SetTitleLines({});
    CaptionFrom.clear();
    CaptionTo.clear();
    FilesFound = 0;
    setWindowTitle(Language.Text(TxtNew));
}

void TChildform::SetTimeWindow(TDateTime a, TDateTime b)
{
    const TDateTimeAxis current = Chart.BottomAxis();
    const bool changed = std::ceil(b) != std::ceil(current.Maximum) || std::floor(a) != std::floor(current.Minimum);
    if (changed)
        HideCheckedGraphs();
    TDateTimeAxis axis = current;
    axis.Minimum = a;
    axis.Maximum = b;
    Chart.SetBottomAxis(axis);
    // The outputs chart gets the same time axis, so its points line up under the main chart's.
    Chart2.SetBottomAxis(axis);
    if (changed)
        ShowCheckedGraphs();
}

void TChildform::HideCheckedGraphs()
{
    // Hide in the order of the panel, show in the reverse, so the first channel ends on top.
    for (TChannel channel : ChannelDisplayOrder) {
        if (Channels[channel].Box->isChecked())
            HideGraph(channel);
    }
}

void TChildform::ShowCheckedGraphs()
{
    for (auto channel = ChannelDisplayOrder.rbegin(); channel != ChannelDisplayOrder.rend(); ++channel) {
        if (Channels[*channel].Box->isChecked())
            ShowGraph(*channel);
    }
}

void TChildform::setTitleLine(const QString& line)
{
    Chart.SetTitleLines({line});
}

// Replaces what the window shows with the single log file at path. It then shows that file's first
// day from midnight to midnight, with the zoom mouse action and hour labels. If loading fails, the
// window is left reset and a TError leaves the method.
void TChildform::LoadFile(const QString& path)
{
    ResetWindow();
    try {
        Analysis = std::make_unique<TLogAnalysis>(path, &Chart, &Chart2);
    } catch (const TError& error) {
        // Reset a second time before the error leaves, so nothing the failed load set up stays in
        // the window.
        ResetWindow();
        UpdateLocalActions();
        // These say what is wrong with which file; the others come down to the file not opening.
        if (error.Entry() == TxtMsgInvalidLogFile || error.Entry() == TxtMsgFileTooLarge ||
            error.Entry() == TxtMsgDataStructureError)
            throw;
        // Every other TError becomes the general open-file message; exceptions of other types are
        // not caught here.
        throw TError(TxtMsgOpenFileError);
    }
    setMouseAction(TMouseAction::Zoom);
    fillSpanItems(false);
    MonthMode = false;
    MonthIndex = DayIndex = StartHour = 0;
    EndHour = 24;
    // A month shown before in this window labelled the days.
    setTimeLabels(QStringLiteral("hh:mm"));
    // The first argument is the last day's index; one file passes false here, while a range passes
    // true in FinishMultiDay.
    setSlider(Analysis->GetDayCount() - 1, false);
    CurrentStart = Analysis->GetStartDate(0);
    setTitleLine(LongDateText(CurrentStart, Language));
    // One day in TDateTime units: from CurrentStart up to CurrentStart + 1.
    SetTimeWindow(CurrentStart, CurrentStart + 1);
    SetAnalysisCaption(LongDateText(CurrentStart, Language), QString(), 0);
    UpdateLocalActions();
}

// Empty while no analysis is loaded; otherwise the message built from the analysis's read notices.
QString TChildform::ReadNotice() const
{
    return Analysis ? ReadNoticesMessage(Analysis->ReadNotices, Language) : QString();
}

// Loads the files from firstPath to lastPath through the free LoadRange and passes each progress
// step on to progress. If no analysis comes back, the window is reset; otherwise the window takes
// ownership and FinishMultiDay shows the first day. The report is returned in both cases.
TRangeReport TChildform::LoadRange(const QString& firstPath, const QString& lastPath,
                                   const TRangeProgressFunction& progress)
{
    ResetWindow();
    TRangeLoad load = ::LoadRange(firstPath, lastPath, Chart, Chart2, [&](const TRangeProgress& step) {
        // While the files load, the caption names the range.
        if (step.FilesDone == 0)
            SetAnalysisCaption(NumericDateText(step.Range.FirstDate), NumericDateText(step.Range.LastDate),
                               int(step.Range.Files.size()));
        // Without a progress callback this returns true for every step; only a given callback can
        // return false.
        return !progress || progress(step);
    });
    if (!load.Analysis) {
        AbortMultiDay();
        return load.Report;
    }
    Analysis = std::move(load.Analysis);
    FinishMultiDay();
    return load.Report;
}

void TChildform::AbortMultiDay()
{
    ResetWindow();
}

// Works like the end of LoadFile, but with the range's span items and an enabled slider. No
// caption is set here, because the loading step already named the range.
void TChildform::FinishMultiDay()
{
    fillSpanItems(true);
    MonthMode = false;
    MonthIndex = DayIndex = StartHour = 0;
    EndHour = 24;
    // The day span: zoom with the mouse, as after loading one day.
    setMouseAction(TMouseAction::Zoom);
    setTimeLabels(QStringLiteral("hh:mm"));
    setSlider(Analysis->GetDayCount() - 1, true);
    CurrentStart = Analysis->GetStartDate(0);
    SetTimeWindow(CurrentStart, CurrentStart + 1);
    setTitleLine(LongDateText(CurrentStart, Language));
    UpdateLocalActions();
}

// Picks the outputs chart's left or right margin from that chart's width: the first threshold the
// width exceeds gives the margin, and if none is exceeded the fallback is used. Example: with a
// right axis maximum of 1000 or more, width 800 fails 1450, 1100 and 935, exceeds 775 and gives 9,
// while width 500 gives 12. The thresholds must stay in descending order, because the first one
// exceeded wins.
int TChildform::OutputsMargin(TSide side) const
{
    const int width = Chart2View->width();
    const auto firstExceeded = [width](std::initializer_list<std::pair<int, int>> thresholds, int otherwise) {
        for (const auto& [threshold, margin] : thresholds) {
            if (width > threshold)
                return margin;
        }
        return otherwise;
    };
    if (side == TSide::Left) {
        // The main chart's axis maxima decide which table applies; a left maximum below 1000
        // always gives 3.
        if (Chart.LeftAxis().Maximum < 1000)
            return 3;
        return firstExceeded({{1190, 4}, {730, 5}}, 6);
    }
    if (Chart.RightAxis().Maximum < 1000)
        return firstExceeded({{1450, 5}, {1020, 6}, {800, 7}, {650, 8}}, 9);
    return firstExceeded({{1450, 6}, {1100, 7}, {935, 8}, {775, 9}, {680, 10}, {590, 11}}, 12);
}

void TChildform::applyOutputsMargins(bool othersOnRight)
{
    TMargins margins = Chart2.Margins();
    // With the other measured values on the left, the outputs chart's right side needs only margin
    // 3.
    margins.Right = othersOnRight ? OutputsMargin(TSide::Right) : 3;
    margins.Left = OutputsMargin(TSide::Left);
    Chart2.SetMargins(margins);
}

// Titles each axis with the distinct units of the ticked channels in its group, joined by three
// spaces. It decides where the other measured values go, and the channel axes and outputs margins
// follow that choice. With dynamic scaling, both value axes of the main chart are then fitted to
// their data.
void TChildform::UpdateAxes()
{
    const auto groupTitle = [this](std::span<const TChannel> group, bool skipEmpty, bool& anyTicked) {
        QString title;
        anyTicked = false;
        for (TChannel channel : group) {
            if (!Channels[channel].Box->isChecked())
                continue;
            anyTicked = true;
            const QString unit = Analysis->GetUnit(channel);
            // A unit already in the title is not added twice, so two °C channels give one °C; for
            // outputs, channels without a unit are skipped as well.
            if ((!unit.isEmpty() && title.contains(unit)) || (skipEmpty && unit.isEmpty()))
                continue;
            title = title.isEmpty() ? unit : title + QStringLiteral("   ") + unit;
        }
        return title;
    };
    bool anyInput, anyOther, anyOutput;
    const QString inputsTitle = groupTitle(ChannelsOf(TChannelGroup::Input), false, anyInput);
    const QString othersTitle = groupTitle(ChannelsOf(TChannelGroup::OtherMeasuredValue), false, anyOther);
    const QString outputsTitle = groupTitle(ChannelsOf(TChannelGroup::Output), true, anyOutput);

    TValueAxis left = Chart.LeftAxis();
    TValueAxis right = Chart.RightAxis();
    TValueAxis outputsLeft = Chart2.LeftAxis();
    left.Title = inputsTitle;
    right.Title.clear();
    outputsLeft.Title = outputsTitle;
    // If an input and another measured value are both ticked, the others' units go on the right
    // axis. If only others are ticked, their units join the left title and the right axis stays
    // untitled.
    const bool othersOnRight = anyInput && anyOther;
    if (othersOnRight)
        right.Title = othersTitle;
    else if (!othersTitle.isEmpty())
        left.Title = left.Title.isEmpty() ? othersTitle : left.Title + QStringLiteral("   ") + othersTitle;
    Chart.SetLeftAxis(left);
    Chart.SetRightAxis(right);
    Chart2.SetLeftAxis(outputsLeft);
    applyOutputsMargins(othersOnRight);

    // Every channel of the group is moved to the chosen side, ticked or not; outputs always go on
    // the left.
    for (TChannel channel : ChannelsOf(TChannelGroup::OtherMeasuredValue))
        Analysis->SetChannelAxis(channel, othersOnRight ? TVerticalAxis::Right : TVerticalAxis::Left);
    for (TChannel channel : ChannelsOf(TChannelGroup::Output))
        Analysis->SetChannelAxis(channel, TVerticalAxis::Left);

    if (!Settings.DynamicScaling)
        return;
    for (auto [get, set, side] : {std::tuple{&TChart::LeftAxis, &TChart::SetLeftAxis, TVerticalAxis::Left},
                                  std::tuple{&TChart::RightAxis, &TChart::SetRightAxis, TVerticalAxis::Right}}) {
        TValueAxis axis = (Chart.*get)();
        double minimum = 0, maximum = 0;
        Chart.ValueRange(side, minimum, maximum);
        axis.Automatic = false;
        // Minimum is 0.2 below the floor; maximum is the truncated value plus one. A data range of
        // 3.7..21.4 becomes 2.8..22, with automatic scaling turned off so the range stays as set.
        axis.Minimum = std::floor(minimum) - 0.2;
        axis.Maximum = std::trunc(maximum) + 1;
        (Chart.*set)(axis);
    }
    // Worked out again, because OutputsMargin reads the axis maxima that the fitting just changed.
    applyOutputsMargins(othersOnRight);
    // With nothing ticked on the main chart, its left axis takes the range from setFixedRange
    // instead of the fitted one.
    if (!anyInput && !anyOther) {
        left = Chart.LeftAxis();
        setFixedRange(left);
        Chart.SetLeftAxis(left);
    }
}
