// What the main window needs from its document windows, so that it can route commands without knowing them.
#pragma once

#include "Channel.h"
#include "Error.h"
#include "MultiDayTarget.h"
#include "Settings.h"

#include <QList>
#include <QString>

#include <optional>

class TAnalysisViewModel;

/// A document window of the main window, which the multi-day dialog loads into too. The class that implements it is a
/// QWidget put into the frame with TMainform::AddAnalysisWindow.
class TAnalysisWindowInterface : public TMultiDayTarget
{
public:
    /// True when the window holds an analysis with data.
    virtual bool HasAnalysis() const = 0;
    /// True when the window's charts draw at least one series; enables Save and Print.
    virtual bool HasVisibleSeries() const = 0;
    /// Refreshes the window's own commands; called whenever the main window refreshes its command states
    /// while this window is the active one.
    virtual void OnActivate() = 0;
    /// Sets every caption of the window from the current text row.
    virtual void UpdateCaptions() = 0;
    virtual void SaveChart() = 0;
    virtual void PrintChart() = 0;
    /// Shows the page that PrintChart would print, from which it can be printed.
    virtual void PrintPreview() = 0;
    /// Puts the picture that SaveChart would write on the clipboard.
    virtual void CopyChart() = 0;
    /// What the window shows, for the status bar: the log file, or the first and last file of a range, and whether
    /// it follows its log live.
    virtual QString StatusText() const = 0;
    /// Following the log live can be switched on or off: it is on, or the window's last day is today's.
    virtual bool CanGoLive() const = 0;
    virtual bool IsLive() const = 0;
    /// Starts or stops following the last day's log file while its logger writes it.
    virtual void SetLive(bool on) = 0;
    /// Asks for a loaded day and shows it in the span shown.
    virtual void GoToDate() = 0;
    /// What the statistics panel follows while the window is the active one; none for a window without a view.
    virtual TAnalysisViewModel* Document() = 0;
    /// Loads one file; the failure, as the window tells it, when it does not load.
    virtual std::optional<TError> LoadFile(const QString& path) = 0;
    /// Of the files the analysis could read only in part; empty when there are none.
    virtual QString ReadNotice() const = 0;
    /// Ticks the channels as the user would, one after the other; one that cannot be shown is reported as a click on
    /// its box would be, and the others go on.
    virtual void ShowChannels(const QList<TChannel>& channels) = 0;
    /// Takes a copy of the settings and applies them.
    virtual void ApplySettings(const ChildSettings& settings) = 0;
    /// The window's settings command: edits this window's settings and offers to keep them for new windows.
    virtual void EditSettings() = 0;
};
