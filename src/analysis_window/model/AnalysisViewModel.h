// What an analysis window shows, and the rules that move it, without a widget: the analysis, its two charts, the
// ticked channels, the span, the track bar and the visible stretch of time. The window and the render tool drive it.
#pragma once

#include "AnalysisSeries.h"
#include "Chart.h"
#include "LogAnalysis.h"
#include "RangeLoader.h"
#include "Settings.h"
#include "Spans.h"
#include "Statistics.h"
#include "YearSeries.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TFileWatch;
class TLogFollower;

/// The window's track bar: the range of positions and where it stands.
struct TSlider
{
    int Maximum = 0;
    int Position = 0;
    bool Enabled = false;
    bool operator==(const TSlider&) const = default;
};

/// The document of an analysis window and the current view over it. Its operations carry the names of the window's
/// handlers whose rules they hold; what they change reaches the observers through the signals, and the chart models
/// tell their views. An operation that fails raises TError.
class TAnalysisViewModel : public QObject
{
    Q_OBJECT

public:
    /// Every text it makes (titles, captions, the readout) is in `language`.
    explicit TAnalysisViewModel(const TLanguage& language);
    ~TAnalysisViewModel() override;

    TChart& ValuesChart() { return Chart; }
    TChart& OutputsChart() { return Chart2; }
    const TChart& ValuesChart() const { return Chart; }
    const TChart& OutputsChart() const { return Chart2; }
    const TLogAnalysis* GetAnalysis() const { return Analysis.get(); }
    const ChildSettings& GetSettings() const { return Settings; }

    // Loading. Each starts from the empty state.

    /// Raises the error of a file that does not load.
    void LoadFile(const QString& path);
    /// Loads one file or a range (LoadLogs) and shows its first day in full; else the model is left empty, and the
    /// failure of one file is the window's (DayLoadError). While the files of a range load, the caption names the
    /// range.
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath, const TRangeProgressFunction& progress);
    /// Back to the empty state: no analysis, nothing ticked, the day span, caption "new".
    void ResetWindow();

    /// Takes a copy of the settings and applies them to the axes and the analysis.
    void ApplySettings(const ChildSettings& settings);
    /// The width of the outputs chart in pixels, which its margins follow.
    void SetOutputsChartWidth(int width);
    enum class TSide
    {
        Left,
        Right
    };
    /// The outputs chart's margin on one side, in percent, so that its plot area lines up with the values chart.
    int OutputsMargin(TSide side) const;

    // The channels.

    bool IsTicked(TChannel channel) const { return Ticked[channel]; }
    /// Volume and Energy can be ticked only in the month span; the others always.
    bool IsEnabled(TChannel channel) const;
    /// Ticks or unticks a channel. A channel that cannot be shown is unticked again and its error raised.
    void GraphCheckboxClicked(TChannel channel, bool ticked);
    bool HasAnalysis() const { return Analysis && Analysis->HasData(); }
    bool HasVisibleSeries() const { return !Chart.Series().empty() || !Chart2.Series().empty(); }

    // The window's caption and commands.

    QString WindowCaption() const;
    /// The spreadsheet command: a day is shown, not a month.
    bool CanOpenInSpreadsheet() const;
    /// The log file of the day shown.
    QString ShownDayFile() const;
    /// What the window shows, for the status bar: the log file, or the first and last file of a range.
    QString StatusText() const;
    /// Of the files the analysis could read only in part; empty when there are none.
    QString ReadNotice() const;

    // Time navigation: the handlers of the span box, the track bar, the jump and scroll buttons, the keys and the
    // chart's mouse gestures. Without an analysis each does nothing.

    /// How many items the span box offers: five when the analysis holds more than one day, else four.
    int SpanItemCount() const { return SpanItems; }
    /// The span item selected.
    int SelectedSpan() const { return Span; }
    const TSlider& Slider() const { return SliderState; }
    bool IsMonthMode() const { return MonthMode; }
    bool IsYearMode() const { return YearMode; }
    TDateTime GetCurrentStart() const { return CurrentStart; }

    /// The user chose span item `selected` (0 to 4).
    void SpanTimeChange(int selected);
    /// The user confirmed a text typed into the span box: the item it names is chosen; a text that names none gives
    /// way to the current span's, which spanChanged asks the box to show again.
    void SpanTextConfirmed(const QString& text);
    /// The track bar moved to `position`.
    void SliderTimeChange(int position);
    void ButtonJumpLeftClick();
    void ButtonJumpRightClick();
    /// A complete click: in the month span the previous or next month; the other spans scroll while held.
    void ButtonScrollLeftClick();
    void ButtonScrollRightClick();
    /// Moves the visible stretch by 2.5 % of its width and brings the current day or hour in line.
    void ScrollStepLeft();
    void ScrollStepRight();
    /// Left or right as the scroll buttons' click in the month span, a scroll step in the others.
    void StepLeftOrRight(bool right);
    /// Shows the first (or last) loaded day or month, as far as the span allows.
    void JumpToEnd(bool last);
    /// Shows the loaded day: in the hour spans its same hours, in the day span the day, in the month and year spans
    /// its month or year.
    void GoToDate(TDateTime day);
    /// The start of each loaded day, in date order: what GoToDate can go to.
    std::vector<TDateTime> LoadedDays() const;

    // The year span's comparison with the year before.

    /// In the year span, when the year before the one shown has loaded days.
    bool CanCompareYearBefore() const;
    bool ComparesYearBefore() const { return CompareYearBefore; }
    /// Draws the year before beside the year shown, lighter, or no longer.
    void SetCompareYearBefore(bool compare);

    // The statistics of what is in view.

    struct TChannelStatistics
    {
        TChannel Channel;
        TChannelFigures Figures;
    };
    /// For each ticked measured channel (in the display order) its figures over the stretch in view.
    std::vector<TChannelStatistics> ViewStatistics() const;
    /// Volume or Energy of the stretch in view.
    double ViewTotal(TChannel total) const;
    /// The statistics as the window shows and copies them: a line of headings (channel, minimum, its time, maximum,
    /// its time, mean, time on, starts), then a line a ticked channel, in words and with units.
    QList<QStringList> StatisticsTable() const;
    /// Volume and Energy of the stretch in view, a line each, in words; none without an analysis.
    QStringList StatisticsTotals() const;
    /// The stretch in view: "15.05.2008 06:00 – 15.05.2008 18:00".
    QString StatisticsStretch() const;
    /// The user zoomed the values chart to this stretch; never narrower than one hour.
    void ChartZoom(TDateTime minimum, TDateTime maximum);
    void ChartUndoZoom();
    /// The user dragged the values chart sideways to this stretch.
    void ChartScroll(TDateTime minimum, TDateTime maximum);
    /// Makes both charts show a to b; renews the shown series only when other days come into view.
    void SetTimeWindow(TDateTime a, TDateTime b);

    // The readout under the mouse.

    /// The time, then a line for each ticked channel with a value there; empty when there is none.
    QStringList ReadoutLines(TDateTime at) const;
    /// The readout lines on one line.
    QString ReadoutAt(TDateTime at) const;

    // Saving, printing and copying.

    /// The name the Save dialog proposes for what is shown.
    QString ProposedFileName() const;
    /// Puts the heading and the legends on the charts for an output (true), and restores the charts' titles and
    /// legends as they were (false).
    void PrepareOutput(bool on);
    /// Words the charts' texts anew in the language, which has changed: the date line and the channel names of the
    /// legends, so that a picture made next holds no text of the language before.
    void RetitleCharts();

    // Following the last day while its logger writes it.

    /// Following can be switched: it is on, or the last day is the day of `today`.
    bool CanGoLive(TDateTime today) const;
    bool IsLive() const { return Follower != nullptr; }
    /// Starts following, with a look that reads the last day's file anew, or stops it. Further looks come once a
    /// second and when the system tells of a change to the followed files.
    void SetLive(bool on);
    /// One look at the followed files: the analysis takes what came, and a view that showed the newest record moves
    /// on with it; any other view stays where the user put it.
    void LookAtLiveFiles();
    /// For the status bar: while following, that the window is live, with the time of the last record (and its day
    /// when that is not `today`), or that its file is gone or holds no record; once following ended by itself, that
    /// it ended; else empty.
    QString LiveStatus(TDateTime today) const;

signals:
    /// The caption changed.
    void captionChanged();
    /// The number of span items or the one selected changed.
    void spanChanged();
    /// The track bar's range, position or enabled state changed.
    void sliderChanged();
    /// A channel was ticked or unticked, or Volume and Energy were enabled or disabled.
    void channelsChanged();
    /// What the window's commands can do changed.
    void commandsChanged();
    /// Following started or stopped, or what LiveStatus says changed.
    void liveChanged();
    /// Following met something to tell in the status bar: a value that ended the reading, a file that does not read.
    void liveNotice(const QString& notice);
    /// Following ended by itself, for this reason: told once, after it stopped looking at the files.
    void liveEnded(const TError& reason);

private:
    /// Names the day of a one-file analysis (`last` none) or the range and the number of its files; none: no analysis.
    void SetAnalysisCaption(std::optional<TDateTime> first, std::optional<TDateTime> last, int filesFound);
    void AbortMultiDay();
    void FinishMultiDay();
    /// The shared part of loading one day and a range: the first day in the day span.
    void showFirstDay();
    /// The span items the analysis offers: the month span for more than one day, the year span for more than one
    /// month.
    int offeredSpanItems() const;
    TDataState ShowGraph(TChannel channel);
    void HideGraph(TChannel channel);
    void HideCheckedGraphs();
    void ShowCheckedGraphs();
    void UpdateAxes();
    void applyOutputsMargins(bool othersOnRight);
    /// The fixed range AxisMin to AxisMax of the settings.
    void setFixedRange(TValueAxis& axis) const;
    /// What the values chart's title line names: a day, a month, or every day a scrolled stretch touches.
    enum class TTitleKind
    {
        Day,
        Month,
        Year,
        Stretch
    };
    struct TTitle
    {
        TTitleKind Kind;
        TDateTime From;
        TDateTime To;
    };
    /// Names the dates in the title line, and keeps them for RetitleCharts.
    void setTitleLine(TTitleKind kind, TDateTime from, TDateTime to = 0);
    QString titleText(const TTitle& title) const;
    void setTimeLabels(const QString& format);
    void setSpanItems(int count, int selected);
    /// Sets the track bar without running its change handler.
    void setSliderDetached(int maximum, int position);
    /// Moves the track bar as the user would, running its change handler when the position changes.
    void moveSlider(int position);
    void setTicked(TChannel channel, bool ticked);
    void UndoZoom();
    /// Shows the same hours of another loaded day (the hour spans' jump).
    void JumpToDay(unsigned dayIndex);
    void SyncAfterScroll();
    void scrollStep(double share);
    /// The timestamp of the newest record, or the start of the last day without one.
    TDateTime newestRecord() const;
    bool showsNewest() const;
    void moveOnWithNewest();
    /// No further look at the followed files.
    void stopFollowing();
    /// The charts after following brought data, and days when it added some.
    void showNewData(int daysAdded);
    /// Spans, track bar and caption for the days that following added.
    void takeNextDays(int count);

    // The year span.

    /// The series of the year, in that role, made on first use.
    TYearSeries& yearSeries(int year, TYearSeries::TRole role);
    /// The year series in the charts' view now: the year shown, and the year before when compared.
    std::vector<TYearSeries*> shownYears();
    int firstYear() const;
    int lastYear() const;
    /// Shows the year in the year span: its window, title and track bar position.
    void showYear(int year);
    /// Month names on the time axis, a tick on the first of each month.
    void setYearLabels();
    /// Leaves the year span for the day or month of the year shown: the one shown before, if it lies in that year.
    void leaveYear();
    /// The readout of the year span: the day's means and the month's totals.
    QStringList yearReadoutLines(TDateTime at) const;

    const TLanguage& Language;
    TChart Chart;
    TChart Chart2;
    /// After the charts: its series go before them.
    TAnalysisSeries Series{Chart, Chart2};
    std::unique_ptr<TLogAnalysis> Analysis;
    /// After the analysis, which it follows; while following. The watch stays when it stops, since the watch may be
    /// what called for the look that ended it.
    std::unique_ptr<TLogFollower> Follower;
    std::unique_ptr<TFileWatch> LiveWatch;
    /// The file whose following ended by itself, until following is switched again or the window reset.
    std::optional<QString> EndedFile;
    ChildSettings Settings;
    int OutputsChartWidth = 0;

    std::array<bool, ChannelCount> Ticked{};
    bool TotalsEnabled = false;
    int SpanItems = SpanMonth;
    int Span = SpanDay;
    TSlider SliderState;

    bool MonthMode = false;
    bool YearMode = false;
    bool CompareYearBefore = false;
    /// The year series made so far, each for the role it was made for; made again with the next analysis.
    std::vector<std::unique_ptr<TYearSeries>> YearSeries;
    TDateTime CurrentStart = 0;
    unsigned StartHour = 0;
    unsigned EndHour = 24;
    unsigned DayIndex = 0;
    unsigned MonthIndex = 0;
    /// The stretch shown before the user zoomed, while zoomed.
    std::optional<std::pair<TDateTime, TDateTime>> UnzoomedWindow;

    /// What the title line names; none while it is empty.
    std::optional<TTitle> Title;

    /// Kept as dates, so that a language change words the caption anew.
    std::optional<TDateTime> CaptionFrom;
    std::optional<TDateTime> CaptionTo;
    int FilesFound = 0;

    /// The charts' titles and legends before PrepareOutput put the heading and legends on, while it is on.
    struct THeaders
    {
        QStringList ValuesTitle;
        QStringList OutputsTitle;
        bool ValuesLegend = false;
        bool OutputsLegend = false;
    };
    std::optional<THeaders> HeadersBeforeOutput;
};

/// The error of one file that a window could not load, as the window tells it: what is wrong with the file, or that it
/// did not open.
TError DayLoadError(const TError& error, const QString& path);

/// The outputs chart's lane names in place of the value labels: "R1" at 50, "R2" at 35, "R3" at 20, "RErr" at 5.
QString GetAxisLabel(double value);
