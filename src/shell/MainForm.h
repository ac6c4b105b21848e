// The main window: the frame of the analysis windows, with the menus, the tool bar and the command states.
#pragma once

#include "AnalysisWindowInterface.h"
#include "Channel.h"
#include "IniSettings.h"
#include "Platform.h"
#include "QtTranslations.h"
#include "TextTable.h"

#include <QList>
#include <QMainWindow>
#include <QMdiArea>

#include <array>
#include <concepts>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMdiSubWindow;
class QToolBar;
class TDialogAbout;
class TDialogMultiDayAnalysis;
class TDialogSettings;

/// The one main window. Owns the settings store, the analysis windows and the three dialogs; the commands are
/// its slots, grouped by menu in FileCommands, EditCommands, SettingsCommands, LanguageCommands and WindowCommands.
class TStatisticsPanel;
class TMainform : public QMainWindow
{
    Q_OBJECT

public:
    /// Makes German the user's language and creates the settings store; when the store cannot save, shows that in
    /// English and German. Everything it and its windows ask of the desktop goes through `platform`; they all speak
    /// `language`, which the language commands change.
    TMainform(TPlatform& platform, TLanguage& language, QWidget* parent = nullptr);
    ~TMainform() override;

    /// Puts a new analysis window into the frame, which owns it from now on; the caller shows the returned
    /// subwindow (maximised or in its own size).
    template <class TWindow>
    requires std::derived_from<TWindow, QWidget> && std::derived_from<TWindow, TAnalysisWindowInterface> QMdiSubWindow*
    AddAnalysisWindow(std::unique_ptr<TWindow> window)
    {
        return withoutOwnCloseShortcut(MdiArea->addSubWindow(window.release()));
    }

    /// The analysis windows, oldest first.
    QList<TAnalysisWindowInterface*> AnalysisWindows() const;
    /// The active analysis window, or null when there is none.
    TAnalysisWindowInterface* ActiveAnalysisWindow() const;
    /// Closes the window through its own close handling and destroys it.
    void CloseAnalysisWindow(TAnalysisWindowInterface* window);

    /// Sets the enabled state of every command from the analysis windows. Runs on every focus change;
    /// analysis windows call it after they show or hide a channel.
    void UpdateActionStates();

    /// Makes the language stored in the settings store the user's, checks its command and relabels; writes nothing.
    void ApplyStoredLanguage();
    /// Sets the captions of the menus and commands in the user's language and relabels every analysis window.
    void UpdateCaptions();
    /// Shared handler of the seven language commands: switches to the sender's language, relabels and stores it.
    void ActionLanguageSelection(QAction* sender);

    /// Shows the window where and as it was when the program last ended; maximised the first time.
    void ShowAsLastTime();

    /// Opens each file as if chosen with Open, one after the other, and ticks the channels in its window; an error of
    /// one file is shown and the next goes on. Runs the first activation first if the window was never activated.
    void OpenFiles(const QStringList& paths, const QList<TChannel>& channels = {});
    /// Loads a range of daily files as the multi-day command does, the dialog starting at once with the two files,
    /// and ticks the channels in its window; runs the first activation first if the window was never activated.
    void OpenRange(const QString& firstPath, const QString& lastPath, const QList<TChannel>& channels = {});
    /// Opens the file, or the newest log file of the folder or its year and month folders, as if chosen with Open,
    /// ticks the channels in its window and follows the file live there.
    void FollowLog(const QString& fileOrFolder, const QList<TChannel>& channels = {});
    /// The analysis window to load into: the active one if it is empty, a new one while fewer than three exist,
    /// else the active one after the user agreed to lose its analysis. Null when the user declined.
    TAnalysisWindowInterface* SelectAnalysisWindow();

    void ActionOpenExecute();
    void ActionMultiDayAnalysisExecute();
    /// Follows the active window's log live, or stops, as the command's check mark now says.
    void ActionFollowLiveExecute();
    void ActionCloseExecute();
    void ActionSaveExecute();
    void ActionPrintExecute();
    void ActionPrintPreviewExecute();
    void ActionCopyExecute();
    void ActionGoToDateExecute();
    void ActionExitExecute();
    void ActionDefaultSettingsExecute();
    void ActionWindowSettingsExecute();
    void ActionHelpExecute();
    void ActionAboutExecute();
    void ActionTileHorizontalExecute();
    void ActionMinimizeAllExecute();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    /// Files dropped open as with Open; two together open the range between them.
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TLanguageCommand
    {
        QAction* Action;
        const TLanguageChoice* Choice;
    };

    /// Runs a command of the user's; an error it raises is shown over the main window.
    template <typename TAction> void guarded(TAction&& action) { ReportErrors(Platform.Boxes, this, Language, action); }
    /// The first activation: logo clean-up, the first empty analysis window, the stored language. Runs once.
    void OnActivate();
    /// A new analysis window with the settings of new windows, not yet shown.
    TAnalysisWindowInterface* createAnalysisWindow();
    /// Shows a new analysis window in its designed size, as far as the frame has room.
    void showInDesignedSize(QMdiSubWindow* subWindow) const;
    /// The window the file went into; null when it went into none.
    TAnalysisWindowInterface* openFile(const QString& path);
    /// Keeps the folder of the files opened, and the file or range opened if it opened, in one save of the settings;
    /// a save that fails is reported.
    void rememberOpened(const QString& folder, const std::optional<TRecentFile>& opened);
    /// Tells in the status bar of the files the window's analysis could read only in part.
    void showReadNotice(const TAnalysisWindowInterface& window);
    /// The days and ranges opened lately, as items of the File menu.
    void fillRecentFiles();
    /// The arrangement commands and the open analysis windows, as items of the Window menu.
    void fillWindowMenu();
    /// The readout under the mouse on the left of the status bar, shortened to the room left of the file name.
    void showReadout(const QString& readout);
    /// The multi-day command; with two paths the dialog starts loading them as soon as it shows. The window the range
    /// went into; null when it went into none.
    TAnalysisWindowInterface* runMultiDayAnalysis(const QString& firstPath = {}, const QString& lastPath = {});
    void createActions();
    void createMenus();
    QWidget* createPanelTop();
    QAction* makeAction(const QString& name, const QKeySequence& shortcut = {}, const QString& image = {});
    void selectLanguage(const TLanguageCommand& language);
    QMdiSubWindow* subWindowOf(const TAnalysisWindowInterface* window) const;
    /// A subwindow's own menu closes it with Ctrl+W too; two owners of one key make the key do nothing.
    QMdiSubWindow* withoutOwnCloseShortcut(QMdiSubWindow* subWindow) const;

    TPlatform& Platform;
    TLanguage& Language;
    TQtTranslations QtWords;
    bool FirstActivation = true;
    /// The main window was asked to close while a range loaded: it closes once the load has stopped.
    bool CloseWhenLoadStops = false;
    /// Always there; when it cannot save, it keeps the values in memory.
    std::unique_ptr<TIniSettings> IniSettings;

    QMdiArea* MdiArea = nullptr;
    QLabel* VarnoLogo = nullptr;
    /// The file or range of the active analysis window, in the status bar.
    QLabel* StatusSource = nullptr;
    TDialogAbout* DialogAbout = nullptr;
    TDialogSettings* DialogSettings = nullptr;
    TDialogMultiDayAnalysis* DialogMultiDayAnalysis = nullptr;

    QMenu* MenuFile = nullptr;
    QMenu* MenuRecentFiles = nullptr;
    QMenu* MenuEdit = nullptr;
    QMenu* MenuSettings = nullptr;
    QMenu* MenuLanguage = nullptr;
    QMenu* MenuWindow = nullptr;
    QMenu* MenuHelp = nullptr;

    QAction* ActionOpen = nullptr;
    QAction* ActionMultiDayAnalysis = nullptr;
    QAction* ActionFollowLive = nullptr;
    QAction* ActionClose = nullptr;
    QAction* ActionSave = nullptr;
    QAction* ActionPrint = nullptr;
    QAction* ActionPrintPreview = nullptr;
    QAction* ActionCopy = nullptr;
    QAction* ActionGoToDate = nullptr;
    /// Shows and hides the statistics panel.
    QAction* ActionStatistics = nullptr;
    TStatisticsPanel* StatisticsPanel = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionDefaultSettings = nullptr;
    QAction* ActionWindowSettings = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionAbout = nullptr;
    QAction* ActionCascade = nullptr;
    QAction* ActionTileHorizontal = nullptr;
    QAction* ActionMinimizeAll = nullptr;

    /// In the order of LanguageChoices.
    std::array<TLanguageCommand, LanguageChoices.size()> Languages{};
    /// The language command that is checked; a click on it changes nothing.
    const TLanguageCommand* CheckedLanguage = nullptr;
};
