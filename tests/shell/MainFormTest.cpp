// The main window: command states, routing to analysis windows, closing, and the start without a settings store.
#include "MainForm.h"
#include "FakePrograms.h"
#include "Platform.h"
#include "ShellTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// XDG_CONFIG_HOME points at a fresh temporary folder for each test, so nothing the main form
// stores reaches another test.
class MainformTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(base.isValid()); }

    static QAction* action(const TMainform& mainform, const QString& name)
    {
        auto* found = mainform.findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Adds a fake window, shows it, and makes it the MDI area's active subwindow, so the commands
    // sent to the active window reach it. closeLog and name let a test see the order in which
    // windows close.
    static TFakeAnalysisWindow* addActiveWindow(TMainform& mainform, QStringList* closeLog = nullptr,
                                                const QString& name = {})
    {
        auto window = std::make_unique<TFakeAnalysisWindow>(closeLog, name);
        TFakeAnalysisWindow* added = window.get();
        QMdiSubWindow* subWindow = mainform.AddAnalysisWindow(std::move(window));
        subWindow->show();
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
        return added;
    }

    QTemporaryDir base;
    TLanguage language;
    TDesktopPlatform platform;
    TScopedEnvironment configHome{"XDG_CONFIG_HOME", QFile::encodeName(base.path())};
};

TEST_F(MainformTest, CommandStatesFollowTheAnalysisWindows)
{
    struct Case
    {
        const char* name;
        int windows;
        bool activeShowsChart;
        bool saveAndPrint;
        bool closeAndWindowSettings;
        bool arrangements;
    };
    const Case cases[] = {
        {"no analysis window", 0, false, false, false, false},
        {"empty active window", 1, false, false, true, true},
        {"active window with a chart", 1, true, true, true, true},
    };
    // Each row builds a new form, so no state carries over; in the chart row, visibleSeries makes
    // the active window report a chart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMainform mainform(platform, language);
        for (int i = 0; i < c.windows; ++i)
            addActiveWindow(mainform)->visibleSeries = c.activeShowsChart;
        // With one empty window, Close, Window Settings and the arrangements come on, but Save,
        // Print, Preview and Copy stay off until the window shows a series.
        mainform.UpdateActionStates();

        for (const QString& name : {u"ActionSave"_s, u"ActionPrint"_s, u"ActionPrintPreview"_s, u"ActionCopy"_s})
            EXPECT_EQ(action(mainform, name)->isEnabled(), c.saveAndPrint) << name.toStdString();
        EXPECT_EQ(action(mainform, u"ActionClose"_s)->isEnabled(), c.closeAndWindowSettings);
        EXPECT_EQ(action(mainform, u"ActionWindowSettings"_s)->isEnabled(), c.closeAndWindowSettings);
        for (const QString& name : {u"ActionCascade"_s, u"ActionTileHorizontal"_s, u"ActionMinimizeAll"_s})
            EXPECT_EQ(action(mainform, name)->isEnabled(), c.arrangements) << name.toStdString();
        // These commands need no window and are enabled in every row.
        for (const QString& name : {u"ActionOpen"_s, u"ActionMultiDayAnalysis"_s, u"ActionExit"_s,
                                    u"ActionDefaultSettings"_s, u"ActionHelp"_s, u"ActionAbout"_s})
            EXPECT_TRUE(action(mainform, name)->isEnabled()) << name.toStdString();
    }
}

// The command is offered for a window whose last day is today's, and checked while it follows its log.
TEST_F(MainformTest, FollowLiveGoesToTheActiveWindowAndShowsItsState)
{
    TMainform mainform(platform, language);
    QAction* followLive = action(mainform, u"ActionFollowLive"_s);
    ASSERT_TRUE(followLive->isCheckable());
    // With no window, and then with a window that cannot go live, the command stays off; only
    // canGoLive enables it.
    EXPECT_FALSE(followLive->isEnabled());
    TFakeAnalysisWindow* window = addActiveWindow(mainform);
    mainform.UpdateActionStates();
    EXPECT_FALSE(followLive->isEnabled());
    window->canGoLive = true;
    mainform.UpdateActionStates();
    EXPECT_TRUE(followLive->isEnabled());
    EXPECT_FALSE(followLive->isChecked());

    // A trigger toggles both the window's live state and the check mark, and a second trigger
    // undoes both.
    followLive->trigger();
    EXPECT_TRUE(window->live);
    EXPECT_TRUE(followLive->isChecked());
    followLive->trigger();
    EXPECT_FALSE(window->live);
    EXPECT_FALSE(followLive->isChecked());
}

// A button more must not push the last ones into the tool bar's overflow menu.
TEST_F(MainformTest, EveryToolBarButtonHasRoomAtTheDesignedSize)
{
    TMainform mainform(platform, language);
    mainform.show();
    auto* toolBar = mainform.findChild<QToolBar*>(u"ToolBar"_s);
    ASSERT_NE(toolBar, nullptr);
    // Button geometry is only settled once the window is shown and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainform));
    for (QAction* command : toolBar->actions()) {
        if (command->isSeparator())
            continue;
        QWidget* button = toolBar->widgetForAction(command);
        ASSERT_NE(button, nullptr) << command->objectName().toStdString();
        EXPECT_TRUE(button->isVisible()) << command->objectName().toStdString();
        // A button lying fully inside the tool bar's rectangle has not been moved out into the
        // overflow.
        EXPECT_TRUE(toolBar->rect().contains(button->geometry())) << command->objectName().toStdString();
    }
}

TEST_F(MainformTest, ActiveWindowRefreshesItsOwnCommandsWithTheStates)
{
    TMainform mainform(platform, language);
    TFakeAnalysisWindow* window = addActiveWindow(mainform);
    const int before = window->activations;
    mainform.UpdateActionStates();
    // Each refresh activates the active window once more, which is how it refreshes its own
    // commands.
    EXPECT_EQ(window->activations, before + 1);
}

TEST_F(MainformTest, ArrangementsStayEnabledWhenAllWindowsAreMinimised)
{
    TMainform mainform(platform, language);
    mainform.show();
    addActiveWindow(mainform);
    addActiveWindow(mainform);
    // With every subwindow minimised there is still something to arrange, so the three commands
    // must stay on.
    action(mainform, u"ActionMinimizeAll"_s)->trigger();
    for (QMdiSubWindow* subWindow : mainform.findChild<QMdiArea*>()->subWindowList())
        EXPECT_TRUE(subWindow->isMinimized());
    mainform.UpdateActionStates();
    for (const QString& name : {u"ActionCascade"_s, u"ActionTileHorizontal"_s, u"ActionMinimizeAll"_s})
        EXPECT_TRUE(action(mainform, name)->isEnabled()) << name.toStdString();
}

TEST_F(MainformTest, TileHorizontalStacksTheWindowsAtFullWidth)
{
    TMainform mainform(platform, language);
    mainform.show();
    addActiveWindow(mainform);
    addActiveWindow(mainform);
    action(mainform, u"ActionTileHorizontal"_s)->trigger();

    const QMdiArea* area = mainform.findChild<QMdiArea*>();
    // Creation order fixes which geometry is the first, whatever the activation order.
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    const QRect first = windows[0]->geometry();
    const QRect second = windows[1]->geometry();
    EXPECT_EQ(first.width(), area->viewport()->width());
    EXPECT_EQ(second.width(), area->viewport()->width());
    // QRect's bottom is top plus height minus one, so second.top equal to first.bottom plus one
    // means the windows touch with no gap or overlap.
    EXPECT_EQ(first.top(), 0);
    EXPECT_EQ(second.top(), first.bottom() + 1);
    EXPECT_EQ(first.height(), second.height());
}

TEST_F(MainformTest, WindowCommandsGoToTheActiveWindow)
{
    TMainform mainform(platform, language);
    QStringList closed;
    addActiveWindow(mainform, &closed, u"first"_s);
    TFakeAnalysisWindow* active = addActiveWindow(mainform, &closed, u"second"_s);
    active->visibleSeries = true;
    mainform.UpdateActionStates();

    for (const QString& name : {u"ActionSave"_s, u"ActionPrint"_s, u"ActionPrintPreview"_s, u"ActionCopy"_s})
        action(mainform, name)->trigger();
    // Each command was triggered once, so each counter on the active window must read exactly 1.
    EXPECT_EQ(active->saves, 1);
    EXPECT_EQ(active->prints, 1);
    EXPECT_EQ(active->previews, 1);
    EXPECT_EQ(active->copies, 1);

    action(mainform, u"ActionClose"_s)->trigger();
    // Close takes only the active, second window; the first stays open.
    EXPECT_EQ(closed, QStringList{u"second"_s});
    EXPECT_EQ(mainform.AnalysisWindows().size(), 1);
}

TEST_F(MainformTest, CloseWithoutAnalysisWindowDoesNothingAndDisablesItself)
{
    TMainform mainform(platform, language);
    mainform.show();
    QStringList closed;
    addActiveWindow(mainform, &closed, u"only"_s);
    action(mainform, u"ActionClose"_s)->trigger();
    ASSERT_TRUE(mainform.AnalysisWindows().isEmpty());
    EXPECT_FALSE(action(mainform, u"ActionClose"_s)->isEnabled());
    EXPECT_FALSE(action(mainform, u"ActionCascade"_s)->isEnabled());

    // These commands are triggered after the last window has closed; they must close nothing more
    // and leave the main window open.
    for (const QString& name : {u"ActionClose"_s, u"ActionSave"_s, u"ActionPrint"_s})
        action(mainform, name)->trigger();
    EXPECT_EQ(closed, QStringList{u"only"_s});
    EXPECT_TRUE(mainform.isVisible());
}

TEST_F(MainformTest, ClosingTheMainWindowClosesEveryAnalysisWindowThroughItsOwnHandling)
{
    TMainform mainform(platform, language);
    mainform.show();
    QStringList closed;
    addActiveWindow(mainform, &closed, u"first"_s);
    addActiveWindow(mainform, &closed, u"second"_s);
    addActiveWindow(mainform, &closed, u"third"_s);

    action(mainform, u"ActionExit"_s)->trigger();
    // Exit closes the three windows in creation order, each through its own handling, and then
    // hides the main window.
    EXPECT_EQ(closed, (QStringList{u"first"_s, u"second"_s, u"third"_s}));
    EXPECT_TRUE(mainform.AnalysisWindows().isEmpty());
    EXPECT_FALSE(mainform.isVisible());
}

// Ctrl+W used to have two owners (the command and the subwindow's own menu) and did nothing.
TEST_F(MainformTest, KeysCloseTheActiveWindowOpenTheGuideAndQuit)
{
    // The first block's form is gone before the second is built, so each part of the test has its
    // own main window.
    QStringList closed;
    {
        TMainform mainform(platform, language);
        mainform.show();
        mainform.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainform));
        addActiveWindow(mainform, &closed, u"first"_s);
        addActiveWindow(mainform, &closed, u"second"_s);
        // Ctrl+W closes only the active, last-added window; Ctrl+Q then closes the remaining one
        // and hides the main window.
        QTest::keySequence(&mainform, QKeySequence(Qt::CTRL | Qt::Key_W));
        EXPECT_EQ(closed, QStringList{u"second"_s});
        QTest::keySequence(&mainform, QKeySequence(Qt::CTRL | Qt::Key_Q));
        EXPECT_EQ(closed, (QStringList{u"second"_s, u"first"_s}));
        EXPECT_FALSE(mainform.isVisible());
    }
    TMainform mainform(platform, language);
    mainform.show();
    mainform.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainform));
    // The desktop's opener gets the guide in the user's language, from the build's copy.
    const QString programs = base.filePath(u"programs"_s);
    const TFakePrograms fakes(base.filePath(u"records"_s));
    // A fake xdg-open records the arguments it is given; its record folder is made before the key
    // is pressed.
    fakes.Write(programs + u"/xdg-open"_s, u"opener"_s);
    ASSERT_TRUE(QDir().mkpath(base.filePath(u"records"_s)));
    // Putting the fake programs' folder first in PATH makes the fake opener be found before any
    // other.
    const TScopedEnvironment path("PATH", QFile::encodeName(programs) + ':' + qgetenv("PATH"));
    QTest::keyClick(&mainform, Qt::Key_F1);
    const QStringList opened = fakes.Arguments(u"opener"_s);
    ASSERT_EQ(opened.size(), 1);
    // German is the row at creation, so the guide path ends in de, and the file must exist.
    EXPECT_TRUE(opened[0].endsWith(u"/share/doc/quellix/guide/de/index.html"_s)) << opened[0].toStdString();
    EXPECT_TRUE(QFile::exists(opened[0]));

    const QList<TShownDialog> shown =
        AnswerDialogsDuring("the about box", [&] { action(mainform, u"ActionAbout"_s)->trigger(); });
    ASSERT_EQ(shown.size(), 1);
    // Only the start of the title is checked here: the row's info word.
    EXPECT_TRUE(shown[0].title.startsWith(language.Text(TxtInfo))) << shown[0].title.toStdString();
}

TEST_F(MainformTest, CaptionAndGermanCaptionsAtCreation)
{
    language.SetRow(RowFrench);
    TMainform mainform(platform, language);
    EXPECT_EQ(mainform.windowTitle(), u"Varno Quellix 1"_s);
    // Creating the form resets the shared language to German, even though it was French before.
    EXPECT_EQ(language.Row(), RowGerman);
    EXPECT_EQ(action(mainform, u"ActionOpen"_s)->text(), GetTextOfRow(RowGerman, TxtOpen));
    EXPECT_TRUE(action(mainform, u"ActionLanguageGerman"_s)->isChecked());
}

TEST_F(MainformTest, UnusableSettingsFolderShowsTheMessageInEnglishThenGermanAndGoesOn)
{
    // A regular file where the settings folder's base should be: the folder cannot be created.
    const QString blocker = base.filePath(u"not-a-folder"_s);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // XDG_CONFIG_HOME now points at a regular file, so no settings folder can be made under it.
    const TScopedEnvironment blockedConfigHome("XDG_CONFIG_HOME", QFile::encodeName(blocker));

    std::unique_ptr<TMainform> mainform;
    const QList<TShownDialog> shown =
        AnswerDialogsDuring("the error box", [&] { mainform = std::make_unique<TMainform>(platform, language); });

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, GetTextOfRow(RowGerman, TxtError));
    // No stored language is known yet, so the message comes in English, then after a blank line in
    // German, under the German error title.
    EXPECT_EQ(shown[0].text, GetTextOfRow(RowEnglish, TxtMsgIniAccessFailed) + u"\n\n"_s +
                                 GetTextOfRow(RowGerman, TxtMsgIniAccessFailed));

    // Without a store the language can still be chosen; it is only not kept.
    action(*mainform, u"ActionLanguageItalian"_s)->trigger();
    EXPECT_EQ(language.Row(), RowItalian);
    // With no store there is nothing to apply, so the Italian chosen by hand is kept.
    mainform->ApplyStoredLanguage();
    EXPECT_EQ(language.Row(), RowItalian);
    EXPECT_TRUE(action(*mainform, u"ActionLanguageItalian"_s)->isChecked());

    // The settings of new windows can be edited; their OK says that they cannot be saved.
    QShortcutEvent shortcut(QKeySequence(), 0);
    // The closer clicks OKBtn on any dialog that has one, as the settings dialog does. The error
    // box that follows is the second dialog counted.
    const QList<TShownDialog> settings = AnswerDialogsDuring(
        "the settings dialog, then the error box",
        [&] { QCoreApplication::sendEvent(action(*mainform, u"ActionDefaultSettings"_s), &shortcut); },
        [](QDialog& dialog) {
            if (auto* ok = dialog.findChild<QPushButton*>(u"OKBtn"_s))
                ok->click();
        });
    ASSERT_EQ(settings.size(), 2);
    // The error is worded in Italian, the row chosen above.
    EXPECT_EQ(settings[1].title, GetTextOfRow(RowItalian, TxtError));
    EXPECT_EQ(settings[1].text, GetTextOfRow(RowItalian, TxtMsgIniAccessFailed));
}

} // namespace
