// Helpers of the shell's tests: an analysis window stand-in, with the shared dialog answers and environment.
#pragma once

#include "AnalysisWindowInterface.h"
#include "DialogAnswers.h"
#include "Printing.h"
#include "ScopedEnvironment.h"

#include <QCloseEvent>
#include <QStringList>
#include <QWidget>

/// Stands in for an analysis window and records what the main window asks of it.
class TFakeAnalysisWindow : public QWidget, public TAnalysisWindowInterface
{
public:
    // With no log given, closes go unrecorded; the log is not owned and must outlive the window,
    // and the name is what it records.
    explicit TFakeAnalysisWindow(QStringList* closeLog = nullptr, QString name = {})
        : closeLog(closeLog), name(std::move(name))
    {
    }

    // A test sets the public fields below to choose each answer the main window gets; each counter
    // counts the calls of its request.
    bool HasAnalysis() const override { return hasAnalysis; }
    bool HasVisibleSeries() const override { return visibleSeries; }
    void OnActivate() override { ++activations; }
    void UpdateCaptions() override { ++captionUpdates; }
    void SaveChart() override { ++saves; }
    void PrintChart() override { ++prints; }
    void PrintPreview() override { ++previews; }
    void CopyChart() override { ++copies; }
    QString StatusText() const override { return statusText; }
    bool CanGoLive() const override { return canGoLive; }
    bool IsLive() const override { return live; }
    void SetLive(bool on) override { live = on; }
    void GoToDate() override { ++dateRequests; }
    // Gives no view model; loading a file always succeeds with no error and no notice, and showing
    // channels or applying settings does nothing.
    TAnalysisViewModel* Document() override { return nullptr; }
    std::optional<TError> LoadFile(const QString&) override { return std::nullopt; }
    QString ReadNotice() const override { return {}; }
    void ShowChannels(const QList<TChannel>&) override {}
    void ApplySettings(const ChildSettings&) override {}
    void EditSettings() override { ++settingsEdits; }
    // Loading logs gives a default report and never calls the progress function.
    TRangeReport LoadLogs(const QString&, const QString&, const TRangeProgressFunction&) override { return {}; }

    bool hasAnalysis = false;
    bool visibleSeries = false;
    int activations = 0;
    int captionUpdates = 0;
    int saves = 0;
    int prints = 0;
    int previews = 0;
    int copies = 0;
    int dateRequests = 0;
    int settingsEdits = 0;
    QString statusText;
    bool canGoLive = false;
    bool live = false;

protected:
    // Appends the name to the log, so a test can check which windows closed and in what order.
    void closeEvent(QCloseEvent* event) override
    {
        if (closeLog)
            closeLog->append(name);
        // Closing is never refused.
        event->accept();
    }

private:
    QStringList* closeLog;
    QString name;
};
