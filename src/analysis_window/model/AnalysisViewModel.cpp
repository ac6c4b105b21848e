#include "AnalysisViewModel.h"

#include "ChannelSettings.h"
#include "ChartOutput.h"
#include "DateTexts.h"
#include "Error.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Zoomed into the month span closer than this, the ticks come more than once a day and need the time as well.
constexpr double DaysLabelledWithTimes = 4;
// Zoomed into a year closer than two months, month names alone would leave the axis almost bare.
constexpr double DaysLabelledWithMonthNames = 62;

// Held down, a scroll button steps this often.
constexpr int ScrollInterval = 25;

// Timestamps and the edges of a stretch are worked out in different ways; half a second tells them apart safely.
constexpr TDateTime Tolerance = 0.5 / 86400;

/// The settings before the first ApplySettings: empty texts, zero numbers, false flags, default colours.
ChildSettings initialSettings()
{
    ChildSettings settings;
    settings.LineWidth = settings.AxisMin = settings.AxisMax = 0;
    settings.DynamicScaling = settings.OthersShowBars = settings.RShowBars = false;
    for (int channel = 0; channel < ChannelCount; ++channel)
        LabelOf(settings, TChannel(channel)).clear();
    return settings;
}

// Whether the series shown before a move are not those the view after it shows: another year or comparison, or a
// stretch shown (not zoomed into) that reaches other days than the stretch in view before.
bool showsOtherSeries(const TViewport& before, const TViewport& after)
{
    const bool yearBefore = before.Span == SpanYear, yearAfter = after.Span == SpanYear;
    if (yearBefore != yearAfter || before.CompareYearBefore != after.CompareYearBefore)
        return true;
    if (yearAfter && DecodeDate(before.Start).Year != DecodeDate(after.Start).Year)
        return true;
    const bool shownStretch = after.DaysFrom == after.From && after.DaysTo == after.To;
    return shownStretch &&
           (std::ceil(after.To) != std::ceil(before.To) || std::floor(after.From) != std::floor(before.From));
}

} // namespace

TError DayLoadError(const TError& error, const QString& path)
{
    if (error.Entry() == TxtMsgInvalidLogFile)
        return TError(TxtMsgInvalidLogFile);
    if (error.Entry() == TxtMsgFileTooLarge || error.Entry() == TxtMsgDataStructureError)
        return error;
    return TError(TxtMsgOpenFileError, QFileInfo(path).fileName());
}

TAnalysisViewModel::TAnalysisViewModel(const TLanguage& language) : Language(language), Settings(initialSettings())
{
    TValueAxis left = Chart.LeftAxis();
    left.Automatic = false;
    left.Minimum = -40;
    left.Maximum = 250;
    Chart.SetLeftAxis(left);
    TValueAxis right = Chart.RightAxis();
    right.Automatic = false;
    right.Maximum = 100;
    Chart.SetRightAxis(right);
    Chart.SetBottomAxis({0, 1, SpanTable[SpanDay].LabelFormat.toString(), {}});
    Chart2.SetBottomAxis(Chart.BottomAxis());
    Chart2.SetLeftAxis({false, LaneAxisMinimum, LaneAxisMaximum, QString()});
    Chart.SetTitleLines({});
    Chart.SetLegendVisible(false);
    Chart2.SetLegendVisible(false);
    Chart.SetMargins({0, 2, 0, 0});
    Chart2.SetMargins({0, 2, 0, 0});
    Chart.SetMouseAction(TMouseAction::Zoom);
    ScrollTimer.setSingleShot(true);
    ScrollTimer.setInterval(ScrollInterval);
    connect(&ScrollTimer, &QTimer::timeout, this, [this] {
        if (!ScrollingForward)
            return;
        Scroll(*ScrollingForward);
        if (ScrollingForward)
            ScrollTimer.start();
    });
}

TAnalysisViewModel::~TAnalysisViewModel() = default;

void TAnalysisViewModel::ResetWindow()
{
    StopScrolling();
    if (IsLive())
        LiveSession.Stop();
    LiveSession.Forget();
    Years.Clear();
    Series.Clear();
    Analysis.reset();
    Layout.Clear();
    emit channelsChanged();
    // The charts keep their time axis until the next analysis shows its own.
    TViewport empty;
    empty.From = empty.DaysFrom = Viewport.From;
    empty.To = empty.DaysTo = Viewport.To;
    Viewport = empty;
    Chart.SetTitleLines({});
    SetAnalysisCaption(std::nullopt, std::nullopt, 0);
    emit viewportChanged(Viewport);
    emit commandsChanged();
}

TRangeReport TAnalysisViewModel::LoadLogs(const QString& firstPath, const QString& lastPath,
                                          const TRangeProgressFunction& progress)
{
    ResetWindow();
    TRangeLoad load = ::LoadLogs(firstPath, lastPath, [&](const TRangeProgress& step) {
        // While the files of a range load, the caption names the range.
        if (step.FilesDone == 0)
            SetAnalysisCaption(step.Range.FirstDate, step.Range.LastDate, int(step.Range.Files.size()));
        return !progress || progress(step);
    });
    if (!load.Analysis) {
        ResetWindow();
        if (load.Report.Failure && ChoosesOneFile(firstPath, lastPath))
            load.Report.Failure = DayLoadError(*load.Report.Failure, load.Report.FailedFile);
        return load.Report;
    }
    Analysis = std::move(load.Analysis);
    SpanItems = Navigation::OfferedSpans(*Analysis);
    show(Navigation::FirstDay(*Analysis));
    if (ChoosesOneFile(firstPath, lastPath))
        SetAnalysisCaption(Viewport.Start, std::nullopt, 0);
    emit commandsChanged();
    return load.Report;
}

void TAnalysisViewModel::SetAnalysisCaption(std::optional<TDateTime> first, std::optional<TDateTime> last,
                                            int filesFound)
{
    Caption = {first, last, filesFound};
    emit captionChanged();
}

void TAnalysisViewModel::show(const TViewport& next)
{
    const bool reshow = showsOtherSeries(Viewport, next);
    if (reshow)
        HideCheckedGraphs();
    Viewport = next;
    applyTimeAxis();
    Chart.SetTitleLines(Viewport.Title.Kind == TTitle::TKind::None ? QStringList()
                                                                   : QStringList{TitleText(Viewport.Title, Language)});
    if (reshow)
        ShowCheckedGraphs();
    emit viewportChanged(Viewport);
    emit commandsChanged();
}

void TAnalysisViewModel::applyTimeAxis()
{
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.Minimum = Viewport.From;
    axis.Maximum = Viewport.To;
    const TDateTime width = Viewport.To - Viewport.From;
    const QString format = SpanTable[Viewport.Span].LabelFormat.toString();
    if (Viewport.Span == SpanYear) {
        if (Viewport.Unzoomed && width < DaysLabelledWithMonthNames) {
            axis.MonthNames.clear();
            axis.LabelFormat = format;
        } else {
            axis.MonthNames = ShortMonthNames(Language);
        }
    } else {
        axis.MonthNames.clear();
        // Zoomed into a few days of a month, with the times of the day.
        axis.LabelFormat = Viewport.Span == SpanMonth && Viewport.Unzoomed && width < DaysLabelledWithTimes
                               ? format + u' ' + SpanTable[SpanDay].LabelFormat.toString()
                               : format;
    }
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
    // The hour spans are dragged sideways; the others are zoomed into.
    Chart.SetMouseAction(IsHourSpan(Viewport.Span) ? TMouseAction::Pan : TMouseAction::Zoom);
}

void TAnalysisViewModel::HideCheckedGraphs()
{
    for (TChannel channel : ChannelDisplayOrder) {
        if (Layout.IsTicked(channel))
            HideGraph(channel);
    }
}

void TAnalysisViewModel::ShowCheckedGraphs()
{
    for (TChannel channel : ChannelDrawingOrder) {
        if (Layout.IsTicked(channel))
            ShowGraph(channel);
    }
}

TDataState TAnalysisViewModel::ShowGraph(TChannel channel)
{
    Q_ASSERT(HasAnalysis());
    const TDataState state = Viewport.Span == SpanYear
                                 ? Years.Show(*Analysis, Viewport, channel, Settings, Language)
                                 : Series.Show(*Analysis, channel, Viewport.From, Viewport.To, Settings, Language);
    UpdateAxes();
    emit commandsChanged();
    return state;
}

void TAnalysisViewModel::HideGraph(TChannel channel)
{
    if (!HasVisibleSeries() || !Analysis)
        return;
    Series.Hide(channel);
    Years.Hide(channel);
    UpdateAxes();
    emit commandsChanged();
}

void TAnalysisViewModel::UpdateAxes()
{
    Layout.LayOut(Chart, Chart2, Analysis->Reading.Units, Settings, [this](TChannel channel, TVerticalAxis axis) {
        Series.SetAxis(channel, axis);
        Years.SetAxis(channel, axis);
    });
}

void TAnalysisViewModel::ApplySettings(const ChildSettings& settings)
{
    Settings = settings;
    for (auto [get, set] :
         {std::pair{&TChart::LeftAxis, &TChart::SetLeftAxis}, std::pair{&TChart::RightAxis, &TChart::SetRightAxis}}) {
        TValueAxis axis = (Chart.*get)();
        axis.Automatic = false;
        TChannelLayout::SetFixedRange(axis, Settings);
        (Chart.*set)(axis);
    }
    if (Analysis) {
        Series.ApplySettings(Settings, Language);
        Years.ApplySettings(Settings, Language);
        UpdateAxes();
    }
    // The channels' names.
    emit channelsChanged();
}

std::optional<TError> TAnalysisViewModel::SetTicked(TChannel channel, bool ticked)
{
    Q_ASSERT(channel >= 0 && channel < ChannelCount);
    if (Layout.SetTicked(channel, ticked))
        emit channelsChanged();
    if (!ticked) {
        HideGraph(channel);
        return std::nullopt;
    }
    std::optional<TError> failure;
    try {
        if (!HasAnalysis())
            failure = TError(TxtMsgOpenLogFirst);
        else if (ShowGraph(channel) != dsValues)
            failure = TError(TxtMsgNoData);
    } catch (const std::bad_alloc&) {
        failure = TError(TxtMsgDataStructureError);
    }
    if (failure) {
        // The box ends unticked and nothing of the channel stays in the charts.
        Layout.SetTicked(channel, false);
        emit channelsChanged();
        HideGraph(channel);
    }
    return failure;
}

std::vector<TError> TAnalysisViewModel::Tick(std::span<const TChannel> channels)
{
    std::vector<TError> failures;
    for (TChannel channel : channels) {
        if (Layout.IsTicked(channel))
            continue;
        if (std::optional<TError> failure = SetTicked(channel, true))
            failures.push_back(*failure);
    }
    return failures;
}

TSlider TAnalysisViewModel::Slider() const
{
    return HasAnalysis() ? Navigation::SliderOf(Viewport, *Analysis) : TSlider{};
}

void TAnalysisViewModel::SetSpan(int span)
{
    if (span < 0 || span >= SpanItems)
        return;
    if (!HasAnalysis()) {
        Viewport.Span = TSpan(span);
        emit viewportChanged(Viewport);
        return;
    }
    // The daily totals exist only in the month and the year span.
    Layout.EnableTotals(IsCalendarSpan(span));
    for (TChannel total : DailyTotals) {
        if (!Layout.IsEnabled(total) && Layout.IsTicked(total)) {
            Layout.SetTicked(total, false);
            HideGraph(total);
        }
    }
    emit channelsChanged();
    show(Navigation::WithSpan(Viewport, TSpan(span), *Analysis));
}

void TAnalysisViewModel::SetSpanNamed(const QString& text)
{
    for (int item = 0; item < SpanItems; ++item) {
        if (text.trimmed().compare(Language.Text(SpanTable[item].Text), Qt::CaseInsensitive) == 0 &&
            item != Viewport.Span) {
            SetSpan(item);
            return;
        }
    }
    // Any other text would leave the box naming one span while the window shows another.
    emit viewportChanged(Viewport);
}

void TAnalysisViewModel::ShowPosition(int position)
{
    if (HasAnalysis())
        show(Navigation::AtPosition(Viewport, position, *Analysis));
}

void TAnalysisViewModel::Jump(bool forward)
{
    if (HasAnalysis())
        show(Navigation::Jumped(Viewport, forward, *Analysis));
}

void TAnalysisViewModel::JumpToEnd(bool last)
{
    if (HasAnalysis())
        show(Navigation::AtEnd(Viewport, last, *Analysis));
}

void TAnalysisViewModel::StepMonthOrYear(bool forward)
{
    if (HasAnalysis())
        show(Navigation::SteppedMonthOrYear(Viewport, forward, *Analysis));
}

void TAnalysisViewModel::Scroll(bool forward)
{
    if (HasAnalysis())
        show(Navigation::Scrolled(Viewport, forward, *Analysis));
}

void TAnalysisViewModel::Step(bool forward)
{
    if (HasAnalysis())
        show(Navigation::Stepped(Viewport, forward, *Analysis));
}

void TAnalysisViewModel::StartScrolling(bool forward)
{
    if (IsCalendarSpan(Viewport.Span))
        return;
    ScrollingForward = forward;
    ScrollTimer.start();
}

void TAnalysisViewModel::StopScrolling()
{
    ScrollTimer.stop();
    ScrollingForward.reset();
}

void TAnalysisViewModel::Zoom(TDateTime minimum, TDateTime maximum)
{
    if (HasAnalysis())
        show(Navigation::Zoomed(Viewport, minimum, maximum));
}

void TAnalysisViewModel::UndoZoom()
{
    if (HasAnalysis())
        show(Navigation::ZoomUndone(Viewport));
}

void TAnalysisViewModel::Pan(TDateTime minimum, TDateTime maximum)
{
    if (HasAnalysis())
        show(Navigation::Panned(Viewport, minimum, maximum));
}

bool TAnalysisViewModel::GoToDay(TDateTime day)
{
    const std::vector<TDateTime> days = LoadedDays();
    const bool loaded =
        std::ranges::any_of(days, [day](TDateTime start) { return std::floor(start) == std::floor(day); });
    return loaded && GoTo(day);
}

bool TAnalysisViewModel::GoTo(TDateTime date)
{
    if (!HasAnalysis())
        return false;
    const std::optional<TViewport> there = Navigation::AtDate(Viewport, date, *Analysis);
    if (there)
        show(*there);
    return there.has_value();
}

void TAnalysisViewModel::ShowHoursFrom(int hour)
{
    if (HasAnalysis())
        show(Navigation::FromHour(Viewport, hour));
}

std::vector<TDateTime> TAnalysisViewModel::LoadedDays() const
{
    std::vector<TDateTime> days;
    if (HasAnalysis()) {
        for (const TDay* day : Analysis->Days())
            days.push_back(day->StartDate);
    }
    return days;
}

bool TAnalysisViewModel::CanCompareYearBefore() const
{
    return HasAnalysis() && Navigation::CanCompareYearBefore(Viewport, *Analysis);
}

void TAnalysisViewModel::SetCompareYearBefore(bool compare)
{
    if (HasAnalysis())
        show(Navigation::ComparingYearBefore(Viewport, compare, *Analysis));
}

QString TAnalysisViewModel::StatusText() const
{
    return Analysis ? ::StatusText(*Analysis) : QString();
}

QString TAnalysisViewModel::ReadNotice() const
{
    return Analysis ? ReadNoticesMessage(Analysis->ReadNotices, Language) : QString();
}

std::optional<TShownAnalysis> TAnalysisViewModel::Shown() const
{
    if (!HasAnalysis())
        return std::nullopt;
    return TShownAnalysis{*Analysis, Viewport, Layout, Years, Settings, Language};
}

QString TAnalysisViewModel::ReadoutAt(TDateTime at) const
{
    const std::optional<TShownAnalysis> shown = Shown();
    return shown ? ReadoutLines(*shown, at).join(QStringLiteral("    ")) : QString();
}

bool TAnalysisViewModel::CanOpenInSpreadsheet() const
{
    return HasAnalysis() && !IsCalendarSpan(Viewport.Span) && Viewport.DayIndex < Analysis->GetDayCount();
}

QString TAnalysisViewModel::ShownDayFile() const
{
    return Analysis->GetFileName(unsigned(Viewport.DayIndex));
}

QString TAnalysisViewModel::ProposedFileName() const
{
    return ProposedChartFileName(IsCalendarSpan(Viewport.Span) ? Viewport.Span : SpanDay, Viewport.Start);
}

void TAnalysisViewModel::PrepareOutput(bool on)
{
    if (!on) {
        if (!HeadersBeforeOutput)
            return;
        Chart.SetTitleLines(HeadersBeforeOutput->ValuesTitle);
        Chart2.SetTitleLines(HeadersBeforeOutput->OutputsTitle);
        Chart.SetLegendVisible(HeadersBeforeOutput->ValuesLegend);
        Chart2.SetLegendVisible(HeadersBeforeOutput->OutputsLegend);
        HeadersBeforeOutput.reset();
        return;
    }
    if (HeadersBeforeOutput)
        return;
    // Restoring what was there, rather than taking off a line equal to the heading, also keeps a date line that
    // happens to read like the heading.
    HeadersBeforeOutput =
        THeaders{Chart.TitleLines(), Chart2.TitleLines(), Chart.LegendVisible(), Chart2.LegendVisible()};
    const QString& heading = Settings.ChartTitle;
    if (!Chart.Series().empty()) {
        if (!heading.isEmpty())
            Chart.SetTitleLines(QStringList{heading} + Chart.TitleLines());
    } else {
        // The outputs chart stands alone and takes the title over, with an empty first line for an empty heading.
        Chart2.SetTitleLines(QStringList{heading} + Chart.TitleLines());
    }
    Chart.SetLegendVisible(true);
    Chart2.SetLegendVisible(true);
}

void TAnalysisViewModel::RetitleCharts()
{
    if (Viewport.Title.Kind != TTitle::TKind::None)
        Chart.SetTitleLines({TitleText(Viewport.Title, Language)});
    if (HasAnalysis())
        applyTimeAxis();
    // The channel names in the legends, as applying the settings words them; the axes are laid out again, since
    // applying the settings puts every series on the left axis.
    ApplySettings(Settings);
}

bool TAnalysisViewModel::CanGoLive(TDateTime today) const
{
    return IsLive() || (HasAnalysis() && std::floor(Analysis->LastDay()->StartDate) == std::floor(today));
}

void TAnalysisViewModel::SetLive(bool on)
{
    if (on == IsLive() || (on && !HasAnalysis()))
        return;
    if (on)
        LiveSession.Start(*Analysis, [this] { LookAtLiveFiles(); });
    else
        LiveSession.Stop();
}

void TAnalysisViewModel::LookAtLiveFiles()
{
    if (!IsLive())
        return;
    const bool showedNewest = showsNewest();
    const TFollowStep step = LiveSession.Look();
    if (!step.DayGrew && step.DaysAdded == 0)
        return;
    showNewData(step.DaysAdded);
    if (showedNewest)
        show(Navigation::AtNewest(Viewport, newestRecord(), *Analysis));
    // With dynamic scaling the axes follow the values shown.
    if (HasVisibleSeries())
        UpdateAxes();
}

QString TAnalysisViewModel::LiveStatus(TDateTime today) const
{
    if (!IsLive())
        return LiveSession.Status(0, 0, today);
    return LiveSession.Status(Analysis->LastDay()->StartDate, newestRecord(), today);
}

TDateTime TAnalysisViewModel::newestRecord() const
{
    const TDay* last = Analysis->LastDay();
    return last->LastRecord != 0 ? last->LastRecord : last->StartDate;
}

bool TAnalysisViewModel::showsNewest() const
{
    // A stretch the user zoomed into stays where it is.
    if (!HasAnalysis() || Viewport.Unzoomed)
        return false;
    const TDateTime newest = newestRecord();
    return Viewport.From - Tolerance <= newest && newest <= Viewport.To + Tolerance;
}

void TAnalysisViewModel::showNewData(int daysAdded)
{
    // The series shown change with a new day, which may reach into the stretch shown, and in the year span, whose
    // means and totals are worked out from the days once.
    const bool reshow = daysAdded > 0 || Viewport.Span == SpanYear;
    if (reshow)
        HideCheckedGraphs();
    Years.Clear();
    if (daysAdded > 0) {
        SpanItems = Navigation::OfferedSpans(*Analysis);
        // A one-day analysis is named like a range from now on.
        const TDateTime from = Caption.FilesFound > 0 ? *Caption.From : Analysis->GetStartDate(0);
        SetAnalysisCaption(from, Analysis->LastDay()->StartDate, std::max(Caption.FilesFound, 1) + daysAdded);
        emit viewportChanged(Viewport);
        emit commandsChanged();
    }
    if (reshow)
        ShowCheckedGraphs();
    else
        Series.Refresh(*Analysis, *Analysis->LastDay());
}

QString GetAxisLabel(double value)
{
    for (int lane = 0; lane < OutputCount; ++lane) {
        if (value == LaneLabelValue(lane))
            return LaneLabels[lane].toString();
    }
    return {};
}
