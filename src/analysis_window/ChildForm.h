// The analysis window: one analysis shown in a values chart and an outputs chart, with a check box per channel.
#pragma once

#include "AnalysisWindowInterface.h"
#include "Chart.h"
#include "LogAnalysis.h"
#include "MultiDayTarget.h"
#include "Platform.h"
#include "Settings.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QGroupBox;
class QImage;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTimer;
class QToolButton;
class TChartView;
class TDialogSettings;
class TIniSettings;
struct TChartPart;

class TChildform : public QWidget, public TAnalysisWindowInterface, public TMultiDayTarget
{
    Q_OBJECT

public:
    /// `settingsDialog` is the application's one settings dialog, used by the window's settings command; the
    /// window asks and tells through the platform's dialogs and boxes and starts its programs, in the user's language.
    TChildform(TDialogSettings& settingsDialog, TPlatform& platform, const TLanguage& language,
               QWidget* parent = nullptr);
    ~TChildform() override;

    void SetIniSettings(TIniSettings* store) { IniSettings = store; }
    /// Takes a copy of the settings and applies them to the charts, the boxes and the analysis.
    void ApplySettings(const ChildSettings& settings);
    const ChildSettings& GetSettings() const { return Settings; }

    bool HasAnalysis() const override;
    bool HasVisibleSeries() const override;
    void OnActivate() override;
    void UpdateCaptions() override;
    void SaveChart() override;
    void PrintChart() override;
    void PrintPreview() override;
    void CopyChart() override;

    // Saving, printing and copying what the window shows: the charts that hold series, the values chart on top,
    // with the heading of the settings and the legends for the time of the output.

    /// Writes the charts to the file in the format its extension names (.bmp, .png, .pdf or .svg), through a
    /// temporary file in the same folder, so that a failure leaves a file of that name as it was. Raises its errors;
    /// the window is unchanged on every way out.
    void SaveChartFile(const QString& path);
    /// The picture that SaveChartFile writes as a bitmap, which Copy puts on the clipboard.
    QImage ChartPicture();
    /// The window's printer, turned to landscape; it keeps the user's other choices from one print to the next.
    QPrinter& ChartPrinter();
    /// Prints the charts onto one page of the printer, as vectors. Raises TxtMsgPrintFailed when there is nothing
    /// to print or the printer cannot be used.
    void PrintChartOn(QPrinter& printer);
    /// Puts the heading and the legends on the charts for an output (true) and restores the charts' titles and
    /// legends as they were (false).
    void PrepareOutput(bool on);

    QString StatusText() const override;
    /// Of the files the analysis could read only in part; empty when there are none.
    QString ReadNotice() const;
    /// The time and the value of every ticked channel there, as the readout under the mouse shows them; empty when
    /// nothing is shown at that time.
    QString ReadoutAt(TDateTime at) const;

    /// The window's settings command: edits this window's settings and offers to keep them for new windows.
    void ActionOpenSettingsExecute();
    /// The window's spreadsheet command: hands the shown day's log file to a spreadsheet program.
    void ActionOpenExcelExecute();

    // Loading. Each starts from an empty window.
    /// Raises the error of a file that does not load.
    void LoadFile(const QString& path) override;
    /// Shows the range once it loaded, the first day in full; else the window is left empty. While the files load,
    /// the caption names the range.
    TRangeReport LoadRange(const QString& firstPath, const QString& lastPath,
                           const TRangeProgressFunction& progress) override;
    void ResetWindow();
    /// Makes both charts show a to b; renews the shown series only when other days come into view.
    void SetTimeWindow(TDateTime a, TDateTime b);
    void SetAnalysisCaption(const QString& first, const QString& last, int filesFound);

    // Time navigation: the handlers of the span box, the track bar, the jump and scroll buttons and the chart's
    // mouse gestures. Without an analysis each does nothing.

    /// The user chose span item `selected` (0 to 4), or typed a text of his own (-1).
    void SpanTimeChange(int selected);
    void SliderTimeChange(int position);
    void ButtonJumpLeftClick();
    void ButtonJumpRightClick();
    /// A complete click: in the month span the previous or next month; the other spans scroll while held.
    void ButtonScrollLeftClick();
    void ButtonScrollRightClick();
    /// Moves the visible stretch by 2.5 % of its width and brings the current day or hour in line.
    void ScrollStepLeft();
    void ScrollStepRight();
    /// The user zoomed the values chart to this stretch; never narrower than one hour.
    void ChartZoom(TDateTime minimum, TDateTime maximum);
    void ChartUndoZoom();
    /// The user dragged the values chart sideways to this stretch.
    void ChartScroll(TDateTime minimum, TDateTime maximum);

    /// Ticks or unticks a channel as a click on its box does; an error is raised after the box is unticked.
    void GraphCheckboxClicked(QCheckBox* box, TChannel channel);
    QCheckBox* ChannelBox(TChannel channel) const { return Channels[channel].Box; }

    TChart& ValuesChart() { return Chart; }
    TChart& OutputsChart() { return Chart2; }
    const TLogAnalysis* GetAnalysis() const { return Analysis.get(); }

    /// The outputs chart's margin on one side, in percent, so that its plot area lines up with the values chart.
    enum class TSide
    {
        Left,
        Right
    };
    int OutputsMargin(TSide side) const;

signals:
    /// A channel was shown or hidden: the main window's command states may have changed.
    void channelsChanged();
    /// The readout under the mouse changed; empty when the mouse left the charts.
    void readoutChanged(const QString& readout);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TChannelRow
    {
        QCheckBox* Box = nullptr;
        QFrame* ColourMark = nullptr;
    };

    /// Runs a command of the user's; an error it raises is shown over the window.
    template <typename TAction> void guarded(TAction&& action) { ReportErrors(Platform.Boxes, this, Language, action); }
    void AbortMultiDay();
    void FinishMultiDay();
    void createPanelLeft();
    void createPanelGraph();
    void SetChannelCaption(QCheckBox* box, const QString& label, TTextEntry defaultText);
    void UpdateWindowCaption();
    void UpdateSpanItems();
    void UpdateLocalActions();
    TDataState ShowGraph(TChannel channel);
    void HideGraph(TChannel channel);
    void HideCheckedGraphs();
    void ShowCheckedGraphs();
    void UpdateAxes();
    void applyOutputsMargins(bool othersOnRight);
    /// The fixed range AxisMin to AxisMax of the settings.
    void setFixedRange(TValueAxis& axis) const;
    void fillSpanItems(bool withMonth);
    void setSlider(int maximum, bool enabled);
    void setTitleLine(const QString& line);

    void createNavigationButtons(QHBoxLayout& layout);
    /// The panel as wide as its longest caption needs, within limits.
    void fitPanelLeft();
    /// The span item selected, or -1 while the user's own text stands in the box.
    int SelectedSpan() const;
    void UndoZoom();
    /// Sets the track bar without running its change handler.
    void setSliderDetached(int maximum, int position);
    void setMouseAction(TMouseAction action);
    void setTimeLabels(const QString& format);
    /// Shows the same hours of another loaded day (the hour spans' jump).
    void JumpToDay(unsigned dayIndex);
    /// Shows the first (or last) loaded day or month, as far as the span allows.
    void JumpToEnd(bool last);
    void SyncAfterScroll();
    /// One step of the scroll timer while a scroll button is held down.
    void ScrollTimerStep();
    void StartScrollTimer(bool right);
    void StopScrollTimer();
    bool chartKeyPressed(int key);

    /// The charts to output and their sizes: both stacked, the values chart alone, or the outputs chart alone.
    std::vector<TChartPart> outputParts() const;
    void writeChartFile(const QString& path, const std::vector<TChartPart>& parts);
    /// Left or right as the scroll buttons' click in the month span, a scroll step in the others.
    void StepLeftOrRight(bool right);
    /// The time, then a line for each ticked channel with a value there; empty when there is none.
    QStringList readoutLines(TDateTime at) const;
    void showReadout(std::optional<TDateTime> at);

    TChart Chart;
    TChart Chart2;
    std::unique_ptr<TLogAnalysis> Analysis;
    TIniSettings* IniSettings = nullptr;
    TDialogSettings& SettingsDialog;
    TPlatform& Platform;
    const TLanguage& Language;
    ChildSettings Settings;

    bool MonthMode = false;
    TDateTime CurrentStart = 0;
    unsigned StartHour = 0;
    unsigned EndHour = 24;
    unsigned DayIndex = 0;
    unsigned MonthIndex = 0;
    /// The stretch shown before the user zoomed, while zoomed.
    std::optional<std::pair<TDateTime, TDateTime>> UnzoomedWindow;
    bool SpanTextTyped = false;
    /// The readout under the mouse, while it is over a chart.
    QString Readout;
    enum class TScrollStep
    {
        None,
        Left,
        Right
    };
    /// What the scroll timer's event does now.
    TScrollStep ScrollTimerEvent = TScrollStep::None;
    /// The charts' titles and legends before PrepareOutput put the heading and legends on, while it is on.
    struct THeaders
    {
        QStringList ValuesTitle;
        QStringList OutputsTitle;
        bool ValuesLegend = false;
        bool OutputsLegend = false;
    };
    std::optional<THeaders> HeadersBeforeOutput;
    std::unique_ptr<QPrinter> Printer;
    QString CaptionFrom;
    QString CaptionTo;
    int FilesFound = 0;

    QScrollArea* PanelLeftScroll = nullptr;
    QFrame* PanelLeft = nullptr;
    QLabel* LabelHeadline = nullptr;
    QGroupBox* GroupBoxInputs = nullptr;
    QGroupBox* GroupBoxOthers = nullptr;
    QGroupBox* GroupBoxOutputs = nullptr;
    std::array<TChannelRow, ChannelCount> Channels;
    QPushButton* ButtonSettings = nullptr;
    QPushButton* ButtonOpenExcel = nullptr;
    QAction* ActionOpenExcel = nullptr;
    QAction* ActionOpenSettings = nullptr;
    QFrame* PanelZoomX = nullptr;
    QLabel* LabelDisplayedTimeSpan = nullptr;
    QComboBox* SpanTime = nullptr;
    QLabel* LabelSelectTimeSpan = nullptr;
    QSlider* SliderTime = nullptr;
    QWidget* SliderRow = nullptr;
    QToolButton* ButtonJumpLeft = nullptr;
    QToolButton* ButtonScrollLeft = nullptr;
    QToolButton* ButtonScrollRight = nullptr;
    QToolButton* ButtonJumpRight = nullptr;
    QTimer* ScrollTimer = nullptr;
    QSplitter* ChartSplitter = nullptr;
    TChartView* ChartView = nullptr;
    TChartView* Chart2View = nullptr;
};

/// The outputs chart's lane names in place of the value labels: "R1" at 50, "R2" at 35, "R3" at 20, "RErr" at 5.
QString GetAxisLabel(double value);
