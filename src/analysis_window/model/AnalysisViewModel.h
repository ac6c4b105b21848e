// What an analysis window shows, without a widget: the analysis, the view over it, the ticked channels and the two
// charts that draw them. The window, the render tool and the benchmarks drive it by intent; the rules live in the
// parts it holds (the navigation, the channel layout, the year view, the live session, the window's texts).
#pragma once

#include "AnalysisSeries.h"
#include "ChannelLayout.h"
#include "Chart.h"
#include "LiveSession.h"
#include "LogAnalysis.h"
#include "RangeLoader.h"
#include "Settings.h"
#include "Viewport.h"
#include "WindowTexts.h"
#include "YearView.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The error of one file that a window could not load, as the window tells it: what is wrong with the file, or that it
/// did not open.
TError DayLoadError(const TError& error, const QString& path);

/// The document of an analysis window and the current view over it. What an operation changes reaches the observers
/// through the signals, and the chart models tell their views. An operation that can fail gives its failure back.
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
    bool HasAnalysis() const { return Analysis && Analysis->HasData(); }
    bool HasVisibleSeries() const { return !Chart.Series().empty() || !Chart2.Series().empty(); }

    // Loading. Each starts from the empty state.

    /// Loads one file or a range (LoadLogs) and shows its first day in full; else the model is left empty, and the
    /// failure of one file is the window's (DayLoadError). While the files of a range load, the caption names the
    /// range.
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath, const TRangeProgressFunction& progress);
    /// Back to the empty state: no analysis, nothing ticked, the day span, caption "new".
    void ResetWindow();

    /// Takes a copy of the settings and applies them to the axes and the series.
    void ApplySettings(const ChildSettings& settings);
    TChannelLayout& Channels() { return Layout; }
    const TChannelLayout& Channels() const { return Layout; }
    /// Ticks or unticks a channel; one that cannot be shown stays unticked and its failure comes back.
    std::optional<TError> SetTicked(TChannel channel, bool ticked);
    /// Ticks the channels not ticked yet, one after the other as the user would: one that cannot be shown stays
    /// unticked and the others go on. The failures, in the order of the channels.
    std::vector<TError> Tick(std::span<const TChannel> channels);

    // What is in view, and moving it. Without an analysis nothing moves.

    const TViewport& View() const { return Viewport; }
    /// How many span items there are: those the analysis offers (Navigation::OfferedSpans), four before the first.
    int SpanItemCount() const { return SpanItems; }
    TSlider Slider() const;
    /// The span of item `span`; an item not offered changes nothing.
    void SetSpan(int span);
    /// The span a typed text names, in any case; a text that names none gives way to the span shown, which
    /// viewportChanged asks the box to show again.
    void SetSpanNamed(const QString& text);
    /// What the track bar selects at `position`: the day, the start hour, the month or the year.
    void ShowPosition(int position);
    void Jump(bool forward);
    void JumpToEnd(bool last);
    /// In the month and year spans, the previous or next month or year.
    void StepMonthOrYear(bool forward);
    /// In the other spans, the stretch moved by 2.5 % of its width.
    void Scroll(bool forward);
    /// A month or year in the calendar spans, a scroll step in the others.
    void Step(bool forward);
    /// While a scroll button is held down, outside the calendar spans: a scroll step every 25 ms, each one that long
    /// after the one before has finished, so that steps never pile up.
    void StartScrolling(bool forward);
    void StopScrolling();
    bool IsScrolling() const { return ScrollingForward.has_value(); }
    /// The user zoomed the values chart to this stretch; never narrower than one hour.
    void Zoom(TDateTime minimum, TDateTime maximum);
    void UndoZoom();
    /// The user dragged the values chart sideways to this stretch.
    void Pan(TDateTime minimum, TDateTime maximum);
    /// Shows the loaded day of `date` (the hour spans keep their hours), in the month span its month, in the year span
    /// its year; false when the span has nothing there.
    bool GoTo(TDateTime date);
    /// GoTo a loaded day; false for a day without one, whatever the span.
    bool GoToDay(TDateTime day);
    /// In the hour spans, the hours from `hour` on.
    void ShowHoursFrom(int hour);
    /// The start of each loaded day, in date order: what GoToDay can go to.
    std::vector<TDateTime> LoadedDays() const;
    bool CanCompareYearBefore() const;
    /// Draws the year before beside the year shown, lighter, or no longer.
    void SetCompareYearBefore(bool compare);

    // The texts.

    QString WindowCaption() const { return CaptionText(Caption, Language); }
    /// What the window shows, for the status bar: the log file, or the first and last file of a range.
    QString StatusText() const;
    /// Of the files the analysis could read only in part; empty when there are none.
    QString ReadNotice() const;
    /// What the texts of the window's state need; none without an analysis.
    std::optional<TShownAnalysis> Shown() const;
    /// The readout lines on one line.
    QString ReadoutAt(TDateTime at) const;
    /// The spreadsheet command: a day is shown, not a month.
    bool CanOpenInSpreadsheet() const;
    /// The log file of the day shown.
    QString ShownDayFile() const;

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

    TLiveSession& Live() { return LiveSession; }
    /// Following can be switched: it is on, or the last day is the day of `today`.
    bool CanGoLive(TDateTime today) const;
    bool IsLive() const { return LiveSession.IsOn(); }
    /// Starts following, with a look that reads the last day's file anew, or stops it. Further looks come once a
    /// second and when the system tells of a change to the followed files.
    void SetLive(bool on);
    /// One look at the followed files: the analysis takes what came, and a view that showed the newest record moves
    /// on with it; any other view stays where the user put it.
    void LookAtLiveFiles();
    /// For the status bar, as TLiveSession::Status words it.
    QString LiveStatus(TDateTime today) const;

signals:
    /// What is in view changed: the span, the stretch, the day, month or year, the comparison, or the spans offered.
    void viewportChanged(const TViewport& view);
    /// The caption changed.
    void captionChanged();
    /// A channel was ticked or unticked, Volume and Energy were enabled or disabled, or the settings named the
    /// channels anew.
    void channelsChanged();
    /// What the window's commands can do changed.
    void commandsChanged();

private:
    void SetAnalysisCaption(std::optional<TDateTime> first, std::optional<TDateTime> last, int filesFound);
    /// Makes `next` the view: the charts' time axes, title and mouse action follow, and the ticked channels' series
    /// are shown anew when other days (or another year) come into view.
    void show(const TViewport& next);
    void applyTimeAxis();
    TDataState ShowGraph(TChannel channel);
    void HideGraph(TChannel channel);
    void HideCheckedGraphs();
    void ShowCheckedGraphs();
    void UpdateAxes();
    /// The timestamp of the newest record, or the start of the last day without one.
    TDateTime newestRecord() const;
    bool showsNewest() const;
    /// The charts after following brought data, and the spans, caption and view for the days it added.
    void showNewData(int daysAdded);

    const TLanguage& Language;
    TChart Chart;
    TChart Chart2;
    /// After the charts: their series go before them.
    TAnalysisSeries Series{Chart, Chart2};
    TYearView Years{Chart, Chart2};
    std::unique_ptr<TLogAnalysis> Analysis;
    /// After the analysis, which it follows.
    TLiveSession LiveSession{Language};
    ChildSettings Settings;
    TChannelLayout Layout;
    TViewport Viewport;
    int SpanItems = SpanMonth;
    QTimer ScrollTimer;
    /// The direction of the held scroll button.
    std::optional<bool> ScrollingForward;
    /// Kept as dates, so that a language change words the caption anew.
    TCaption Caption;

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

/// The outputs chart's lane names in place of the value labels: "R1" at 50, "R2" at 35, "R3" at 20, "RErr" at 5.
QString GetAxisLabel(double value);
