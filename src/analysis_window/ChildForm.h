// The analysis window: the controls of an analysis view model, with its two charts and a check box per channel.
#pragma once

#include "AnalysisCharts.h"
#include "AnalysisViewModel.h"
#include "AnalysisWindowInterface.h"
#include "MultiDayTarget.h"
#include "Platform.h"
#include "Settings.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QToolButton;
class TDialogSettings;
class TIniSettings;

/// Maps its controls to the model and the model's changes to its controls; the rules are the model's.
class TChildform : public QWidget, public TAnalysisWindowInterface
{
    Q_OBJECT

public:
    /// `settingsDialog` is the application's one settings dialog, used by the window's settings command; the
    /// window asks and tells through the platform's dialogs and boxes and starts its programs, in the user's language.
    TChildform(TDialogSettings& settingsDialog, TPlatform& platform, const TLanguage& language,
               QWidget* parent = nullptr);
    ~TChildform() override;

    /// The window's size as designed, larger on screens of 120 pixels per inch and more for their larger fonts.
    static QSize DesignedSize();

    TAnalysisViewModel& Model() { return ViewModel; }
    const TAnalysisViewModel& Model() const { return ViewModel; }
    void SetIniSettings(TIniSettings* store) { IniSettings = store; }
    /// Takes a copy of the settings and applies them to the charts, the boxes and the analysis.
    void ApplySettings(const ChildSettings& settings) override;
    const ChildSettings& GetSettings() const { return ViewModel.GetSettings(); }
    const TLogAnalysis* GetAnalysis() const { return ViewModel.GetAnalysis(); }
    TChart& ValuesChart() { return ViewModel.ValuesChart(); }
    TChart& OutputsChart() { return ViewModel.OutputsChart(); }
    QCheckBox* ChannelBox(TChannel channel) const { return Channels[channel].Box; }

    bool HasAnalysis() const override { return ViewModel.HasAnalysis(); }
    bool HasVisibleSeries() const override { return ViewModel.HasVisibleSeries(); }
    void OnActivate() override;
    void UpdateCaptions() override;
    void SaveChart() override;
    void PrintChart() override;
    void PrintPreview() override;
    void CopyChart() override;
    QString StatusText() const override;
    bool CanGoLive() const override;
    bool IsLive() const override { return ViewModel.IsLive(); }
    void SetLive(bool on) override { ViewModel.SetLive(on); }
    void GoToDate() override;
    TAnalysisViewModel* Document() override { return &ViewModel; }
    QString ReadNotice() const override { return ViewModel.ReadNotice(); }

    /// Writes the charts to the file in the format its extension names (TAnalysisCharts::SaveChartFile), a bitmap as
    /// sharp as the screen shows the charts.
    void SaveChartFile(const QString& path) { Charts.SaveChartFile(path, devicePixelRatioF()); }
    /// The picture that SaveChartFile writes as a bitmap, which Copy puts on the clipboard.
    QImage ChartPicture() { return Charts.ChartPicture(devicePixelRatioF()); }
    /// The window's printer, turned to landscape; it keeps the user's other choices from one print to the next.
    QPrinter& ChartPrinter();
    void PrintChartOn(QPrinter& printer) { Charts.PrintChartOn(printer); }

    void ShowChannels(const QList<TChannel>& channels) override;

    // The handlers of the controls, which hand them to the model by intent.

    /// A channel box was clicked.
    void GraphCheckboxClicked(TChannel channel, bool ticked);
    void SpanTimeChange(int item);
    void SliderTimeChange(int position);
    void ButtonJumpLeftClick();
    void ButtonJumpRightClick();
    void ButtonScrollLeftClick();
    void ButtonScrollRightClick();
    void ChartZoom(TDateTime minimum, TDateTime maximum);
    void ChartUndoZoom();
    void ChartScroll(TDateTime minimum, TDateTime maximum);

    /// The window's settings command: edits this window's settings and offers to keep them for new windows.
    void ActionOpenSettingsExecute();
    void EditSettings() override { ActionOpenSettingsExecute(); }
    /// The window's spreadsheet command: hands the shown day's log file to a spreadsheet program.
    void ActionOpenExcelExecute();

    std::optional<TError> LoadFile(const QString& path) override
    {
        return ViewModel.LoadLogs(path, QString(), {}).Failure;
    }
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath,
                          const TRangeProgressFunction& progress) override;

signals:
    /// The window's commands may have changed: the main window's command states follow.
    void commandsChanged();
    /// The readout under the mouse changed; empty when the mouse left the charts.
    void readoutChanged(const QString& readout);
    /// Following the log live met something to tell in the status bar.
    void liveNotice(const QString& notice);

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
    void createPanelLeft();
    void createPanelGraph();
    void createNavigationButtons(QHBoxLayout& layout);
    void connectModel();
    void SetChannelCaption(QCheckBox* box, const QString& label, TTextEntry defaultText);
    void UpdateSpanItems();
    /// The span box names the span shown, among the items offered.
    void showSpan();
    void UpdateLocalActions();
    void showChannels();
    void showSlider();
    /// The panel as wide as its longest caption needs, within limits.
    void fitPanelLeft();
    bool chartKeyPressed(int key);
    void showReadout(std::optional<TDateTime> at);

    TAnalysisViewModel ViewModel;
    TIniSettings* IniSettings = nullptr;
    TDialogSettings& SettingsDialog;
    TPlatform& Platform;
    const TLanguage& Language;

    /// The readout under the mouse, while it is over a chart.
    QString Readout;
    std::unique_ptr<QPrinter> Printer;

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
    QCheckBox* CheckCompareYear = nullptr;
    QLabel* LabelSelectTimeSpan = nullptr;
    QSlider* SliderTime = nullptr;
    QWidget* SliderRow = nullptr;
    QToolButton* ButtonJumpLeft = nullptr;
    QToolButton* ButtonScrollLeft = nullptr;
    QToolButton* ButtonScrollRight = nullptr;
    QToolButton* ButtonJumpRight = nullptr;
    QSplitter* ChartSplitter = nullptr;
    TAnalysisCharts Charts;
};
