// Loading an analysis, the channels, the layout of the chart axes, the caption, and the headers of an output.
#include "AnalysisViewModel.h"

#include "ChannelSettings.h"
#include "ChartOutput.h"
#include "DateTexts.h"
#include "Error.h"
#include "FileWatch.h"
#include "LogFollower.h"
#include "SystemPath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

namespace {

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

} // namespace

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
    Chart.SetBottomAxis({0, 1, QStringLiteral("hh:mm"), {}});
    Chart2.SetBottomAxis(Chart.BottomAxis());
    Chart2.SetLeftAxis({false, LaneAxisMinimum, LaneAxisMaximum, QString()});
    Chart.SetTitleLines({});
    Chart.SetLegendVisible(false);
    Chart2.SetLegendVisible(false);
    Chart.SetMargins({0, 2, 0, 0});
    Chart2.SetMargins({0, 2, 0, 0});
    Chart.SetMouseAction(TMouseAction::Zoom);
}

TAnalysisViewModel::~TAnalysisViewModel() = default;

void TAnalysisViewModel::ResetWindow()
{
    SetLive(false);
    EndedFile.reset();
    UnzoomedWindow.reset();
    YearMode = CompareYearBefore = false;
    YearSeries.clear();
    Series.Clear();
    Analysis.reset();
    // All fifteen: a daily total left ticked from the month span would come back on the next range.
    Ticked.fill(false);
    TotalsEnabled = false;
    emit channelsChanged();
    setSliderDetached(0, 0);
    setSpanItems(SpanItems, SpanDay);
    Title.reset();
    Chart.SetTitleLines({});
    SetAnalysisCaption(std::nullopt, std::nullopt, 0);
    emit commandsChanged();
}

void TAnalysisViewModel::SetTimeWindow(TDateTime a, TDateTime b)
{
    const TDateTimeAxis current = Chart.BottomAxis();
    const bool changed = std::ceil(b) != std::ceil(current.Maximum) || std::floor(a) != std::floor(current.Minimum);
    if (changed)
        HideCheckedGraphs();
    TDateTimeAxis axis = current;
    axis.Minimum = a;
    axis.Maximum = b;
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
    if (changed)
        ShowCheckedGraphs();
}

void TAnalysisViewModel::HideCheckedGraphs()
{
    for (TChannel channel : ChannelDisplayOrder) {
        if (Ticked[channel])
            HideGraph(channel);
    }
}

void TAnalysisViewModel::ShowCheckedGraphs()
{
    // The order the series enter the charts is their drawing and legend order, in pictures too: the outputs, the
    // other values with Flow before Power, then the temperatures back to T1, which so ends on top.
    static constexpr std::array<TChannel, ChannelCount> showOrder = {RError, R3, R2, R1, Energy, Volume, Flow, Power,
                                                                     TD,     T6, T5, T4, T3,     T2,     T1};
    for (TChannel channel : showOrder) {
        if (Ticked[channel])
            ShowGraph(channel);
    }
}

void TAnalysisViewModel::setTitleLine(TTitleKind kind, TDateTime from, TDateTime to)
{
    Title = TTitle{kind, from, to};
    Chart.SetTitleLines({titleText(*Title)});
}

QString TAnalysisViewModel::titleText(const TTitle& title) const
{
    switch (title.Kind) {
    case TTitleKind::Day:
        return LongDateText(title.From, Language);
    case TTitleKind::Month:
        return MonthText(title.From, Language);
    case TTitleKind::Year:
        return QString::number(DecodeDate(title.From).Year);
    case TTitleKind::Stretch:
        break;
    }
    // Every day the stretch touches.
    QString text = ShortMonthDateText(title.From, Language);
    for (TDateTime day = title.From + 1; std::floor(day) < title.To; day += 1)
        text += QStringLiteral(" + ") + ShortMonthDateText(day, Language);
    return text;
}

TError DayLoadError(const TError& error, const QString& path)
{
    if (error.Entry() == TxtMsgInvalidLogFile)
        return TError(TxtMsgInvalidLogFile);
    if (error.Entry() == TxtMsgFileTooLarge || error.Entry() == TxtMsgDataStructureError)
        return error;
    return TError(TxtMsgOpenFileError, QFileInfo(path).fileName());
}

void TAnalysisViewModel::LoadFile(const QString& path)
{
    const TRangeReport report = LoadLogs(path, QString(), {});
    if (report.Failure)
        throw *report.Failure;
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
        AbortMultiDay();
        if (load.Report.Failure && ChoosesOneFile(firstPath, lastPath))
            load.Report.Failure = DayLoadError(*load.Report.Failure, load.Report.FailedFile);
        return load.Report;
    }
    Analysis = std::move(load.Analysis);
    FinishMultiDay();
    if (ChoosesOneFile(firstPath, lastPath))
        SetAnalysisCaption(CurrentStart, std::nullopt, 0);
    return load.Report;
}

void TAnalysisViewModel::AbortMultiDay()
{
    ResetWindow();
}

void TAnalysisViewModel::FinishMultiDay()
{
    showFirstDay();
}

int TAnalysisViewModel::offeredSpanItems() const
{
    // A month of one day has no daily totals to show: a range whose first and last file have the same date, or
    // whose other files did not load, is shown as a single day is. The year span for a range that reaches into a
    // second month.
    return Analysis->GetDayCount() <= 1 ? SpanMonth : Analysis->GetMonthCount() > 1 ? SpanCount : SpanYear;
}

void TAnalysisViewModel::showFirstDay()
{
    const int days = Analysis->GetDayCount();
    setSpanItems(offeredSpanItems(), SpanDay);
    MonthMode = YearMode = CompareYearBefore = false;
    MonthIndex = DayIndex = StartHour = 0;
    EndHour = 24;
    // The day span: zoom with the mouse. A month shown before labelled the days.
    Chart.SetMouseAction(TMouseAction::Zoom);
    setTimeLabels(QStringLiteral("hh:mm"));
    SliderState = {days - 1, 0, days > 1};
    emit sliderChanged();
    CurrentStart = Analysis->GetStartDate(0);
    setTitleLine(TTitleKind::Day, CurrentStart);
    SetTimeWindow(CurrentStart, CurrentStart + 1);
    emit commandsChanged();
}

int TAnalysisViewModel::OutputsMargin(TSide side) const
{
    const int width = OutputsChartWidth;
    const auto firstExceeded = [width](std::initializer_list<std::pair<int, int>> thresholds, int otherwise) {
        for (const auto& [threshold, margin] : thresholds) {
            if (width > threshold)
                return margin;
        }
        return otherwise;
    };
    if (side == TSide::Left) {
        if (Chart.LeftAxis().Maximum < 1000)
            return 3;
        return firstExceeded({{1190, 4}, {730, 5}}, 6);
    }
    if (Chart.RightAxis().Maximum < 1000)
        return firstExceeded({{1450, 5}, {1020, 6}, {800, 7}, {650, 8}}, 9);
    return firstExceeded({{1450, 6}, {1100, 7}, {935, 8}, {775, 9}, {680, 10}, {590, 11}}, 12);
}

void TAnalysisViewModel::SetOutputsChartWidth(int width)
{
    OutputsChartWidth = width;
}

void TAnalysisViewModel::applyOutputsMargins(bool othersOnRight)
{
    TMargins margins = Chart2.Margins();
    margins.Right = othersOnRight ? OutputsMargin(TSide::Right) : 3;
    margins.Left = OutputsMargin(TSide::Left);
    Chart2.SetMargins(margins);
}

void TAnalysisViewModel::UpdateAxes()
{
    const auto groupTitle = [this](std::span<const TChannel> group, bool skipEmpty, bool& anyTicked) {
        QString title;
        anyTicked = false;
        for (TChannel channel : group) {
            if (!Ticked[channel])
                continue;
            anyTicked = true;
            const QString unit = Analysis->GetUnit(channel);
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
    const bool othersOnRight = anyInput && anyOther;
    if (othersOnRight)
        right.Title = othersTitle;
    else if (!othersTitle.isEmpty())
        left.Title = left.Title.isEmpty() ? othersTitle : left.Title + QStringLiteral("   ") + othersTitle;
    Chart.SetLeftAxis(left);
    Chart.SetRightAxis(right);
    Chart2.SetLeftAxis(outputsLeft);
    applyOutputsMargins(othersOnRight);

    for (TChannel channel : ChannelsOf(TChannelGroup::OtherMeasuredValue)) {
        const TVerticalAxis axis = othersOnRight ? TVerticalAxis::Right : TVerticalAxis::Left;
        Series.SetAxis(channel, axis);
        for (const std::unique_ptr<TYearSeries>& year : YearSeries)
            year->SetChannelAxis(channel, axis);
    }

    if (!Settings.DynamicScaling)
        return;
    for (auto [get, set, side] : {std::tuple{&TChart::LeftAxis, &TChart::SetLeftAxis, TVerticalAxis::Left},
                                  std::tuple{&TChart::RightAxis, &TChart::SetRightAxis, TVerticalAxis::Right}}) {
        TValueAxis axis = (Chart.*get)();
        double minimum = 0, maximum = 0;
        Chart.ValueRange(side, minimum, maximum);
        axis.Automatic = false;
        axis.Minimum = std::floor(minimum) - 0.2;
        axis.Maximum = std::trunc(maximum) + 1;
        (Chart.*set)(axis);
    }
    applyOutputsMargins(othersOnRight);
    if (!anyInput && !anyOther) {
        left = Chart.LeftAxis();
        setFixedRange(left);
        Chart.SetLeftAxis(left);
    }
}

void TAnalysisViewModel::ApplySettings(const ChildSettings& settings)
{
    Settings = settings;
    for (auto [get, set] :
         {std::pair{&TChart::LeftAxis, &TChart::SetLeftAxis}, std::pair{&TChart::RightAxis, &TChart::SetRightAxis}}) {
        TValueAxis axis = (Chart.*get)();
        axis.Automatic = false;
        setFixedRange(axis);
        (Chart.*set)(axis);
    }
    if (Analysis) {
        Series.ApplySettings(Settings, Language);
        for (const std::unique_ptr<TYearSeries>& year : YearSeries)
            year->ApplySettings(Settings, Language);
        UpdateAxes();
    }
}

void TAnalysisViewModel::setFixedRange(TValueAxis& axis) const
{
    // An empty or reversed range from the settings would leave no room to draw: keep at least one unit.
    axis.Minimum = std::min(Settings.AxisMin, Settings.AxisMax);
    axis.Maximum = std::max<double>(std::max(Settings.AxisMin, Settings.AxisMax), axis.Minimum + 1);
}

bool TAnalysisViewModel::IsEnabled(TChannel channel) const
{
    return !IsDailyTotal(channel) || TotalsEnabled;
}

void TAnalysisViewModel::setTicked(TChannel channel, bool ticked)
{
    if (Ticked[channel] == ticked)
        return;
    Ticked[channel] = ticked;
    emit channelsChanged();
}

void TAnalysisViewModel::GraphCheckboxClicked(TChannel channel, bool ticked)
{
    setTicked(channel, ticked);
    if (!ticked) {
        HideGraph(channel);
        return;
    }
    try {
        if (ShowGraph(channel) != dsValues)
            throw TError(TxtMsgNoData);
    } catch (...) {
        // Whatever went wrong, the box ends unticked and nothing of the channel stays in the charts.
        setTicked(channel, false);
        HideGraph(channel);
        throw;
    }
}

TDataState TAnalysisViewModel::ShowGraph(TChannel channel)
{
    if (channel >= ChannelCount)
        RaiseInternalError(QStringLiteral("Internal Error - ENUM OVERFLOW"));
    if (!HasAnalysis())
        throw TError(TxtMsgOpenLogFirst);
    TDataState status = dsNone;
    if (YearMode) {
        for (TYearSeries* year : shownYears())
            status = std::min(status, year->Show(channel));
    } else {
        status =
            Series.Show(*Analysis, channel, Chart.BottomAxis().Minimum, Chart.BottomAxis().Maximum, Settings, Language);
    }
    UpdateAxes();
    emit commandsChanged();
    return status;
}

void TAnalysisViewModel::HideGraph(TChannel channel)
{
    if (channel >= ChannelCount)
        RaiseInternalError(QStringLiteral("Internal Error - ENUM OVERFLOW"));
    if (!HasVisibleSeries() || !Analysis)
        return;
    Series.Hide(channel);
    for (const std::unique_ptr<TYearSeries>& year : YearSeries)
        year->Hide(channel);
    UpdateAxes();
    emit commandsChanged();
}

void TAnalysisViewModel::SetAnalysisCaption(std::optional<TDateTime> first, std::optional<TDateTime> last,
                                            int filesFound)
{
    CaptionFrom = first;
    CaptionTo = last;
    FilesFound = filesFound;
    emit captionChanged();
}

QString TAnalysisViewModel::WindowCaption() const
{
    if (!CaptionFrom)
        return Language.Text(TxtNew);
    if (!CaptionTo)
        return Language.Text(TxtAnalysisFrom) + LongDateText(*CaptionFrom, Language) + u'.';
    return Language.Text(TxtAnalysisFromRange) + NumericDateText(*CaptionFrom) + Language.Text(TxtTo) +
           NumericDateText(*CaptionTo) + Language.Text(TxtFilesFoundOpen) + QString::number(FilesFound) +
           Language.Text(TxtFilesFoundClose);
}

bool TAnalysisViewModel::CanOpenInSpreadsheet() const
{
    return HasAnalysis() && !MonthMode && !YearMode && DayIndex < unsigned(Analysis->GetDayCount());
}

QString TAnalysisViewModel::ShownDayFile() const
{
    return Analysis->GetFileName(DayIndex);
}

QString TAnalysisViewModel::StatusText() const
{
    if (!Analysis || Analysis->FileNames.isEmpty())
        return {};
    const QStringList& files = Analysis->FileNames;
    const auto shown = [](const QString& path) { return DisplayPath(QDir::toNativeSeparators(path)); };
    if (files.size() == 1)
        return shown(files.front());
    return shown(files.front()) + QStringLiteral(" … ") + shown(files.back());
}

QString TAnalysisViewModel::ReadNotice() const
{
    return Analysis ? ReadNoticesMessage(Analysis->ReadNotices, Language) : QString();
}

QString TAnalysisViewModel::ProposedFileName() const
{
    return ProposedChartFileName(YearMode ? SpanYear : MonthMode ? SpanMonth : SpanDay, CurrentStart);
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
    if (Title)
        Chart.SetTitleLines({titleText(*Title)});
    // The channel names in the legends, as applying the settings words them; the axes are laid out again, since
    // applying the settings puts every series on the left axis.
    ApplySettings(Settings);
}

QString GetAxisLabel(double value)
{
    for (int lane = 0; lane < OutputCount; ++lane) {
        if (value == LaneLabelValue(lane))
            return LaneLabels[lane].toString();
    }
    return {};
}
