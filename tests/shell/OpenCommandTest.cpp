// Opening log files, ranges of them and the settings commands with real analysis windows: the window choice, its
// question, the last used folder and bad files.
#include "LogFixtures.h"

#include "ChannelSettings.h"
#include "ChildForm.h"
#include "Error.h"
#include "FakePlatform.h"
#include "IniSettings.h"
#include "MainForm.h"
#include "NamedPipe.h"
#include "Platform.h"
#include "SettingsFolder.h"
#include "Settled.h"
#include "ShellTestSupport.h"

#include "Application.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QByteArray header = "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!\r\n";

class OpenCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        mainform = std::make_unique<TMainform>(platform, language);
        mainform->OpenFiles({}); // the first activation, as when the window is first shown
    }
    void TearDown() override { mainform.reset(); }

    QString writeDay(const QString& name, int day)
    {
        const QString path = logs.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header);
        file.write(QStringLiteral("%1.05.2008 00:00;20;30\r\n%1.05.2008 00:01;21;31\r\n").arg(day).toLatin1());
        return path;
    }
    void open(const QString& path)
    {
        dialogs.Answers = {path};
        if (path.isEmpty())
            dialogs.Answers.clear();
        mainform->findChild<QAction*>(u"ActionOpen"_s)->trigger();
    }
    QList<TChildform*> windows() const
    {
        QList<TChildform*> result;
        for (TAnalysisWindowInterface* window : mainform->AnalysisWindows())
            result << dynamic_cast<TChildform*>(window);
        return result;
    }
    TChildform* active() const { return dynamic_cast<TChildform*>(mainform->ActiveAnalysisWindow()); }
    // Through the dialog of the settings for new windows, confirmed with OK.
    void setLineWidthOfNewWindows(int width)
    {
        AnswerDialogsDuring(
            "the settings dialog", [&] { mainform->ActionDefaultSettingsExecute(); },
            [width](QDialog& dialog) {
                dialog.findChild<QLineEdit*>(u"EditLineWidth"_s)->setText(QString::number(width));
                dialog.findChild<QPushButton*>(u"OKBtn"_s)->click();
            });
    }

    QTemporaryDir base;
    TScopedEnvironment configHome{"XDG_CONFIG_HOME", QFile::encodeName(base.path())};
    TTemporaryFolder logs;
    TLanguage language;
    TRecordedDialogs dialogs;
    TRecordedBoxes boxes;
    TDesktopPlatform desktop;
    TPlatform platform{dialogs, boxes, desktop.Programs};
    std::unique_ptr<TMainform> mainform;
};

TEST_F(OpenCommandTest, FirstOpenFillsTheEmptyFirstWindow)
{
    ASSERT_EQ(windows().size(), 1);
    EXPECT_FALSE(windows()[0]->HasAnalysis());
    open(writeDay(u"20080515.csv"_s, 15));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_TRUE(boxes.Questions.isEmpty());
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(OpenCommandTest, ThreeWindowsAtMostAndAQuestionBeforeReplacing)
{
    for (int day = 15; day <= 17; ++day)
        open(writeDay(QStringLiteral("200805%1.csv").arg(day), day));
    ASSERT_EQ(windows().size(), 3);
    const QList<TChildform*> before = windows();
    QList<QString> captions;
    for (TChildform* window : before)
        captions << window->windowTitle();

    // A new folder is remembered even when the user then declines.
    QTemporaryDir other;
    const QString elsewhere = other.filePath(u"20080518.csv"_s);
    QFile::copy(writeDay(u"20080518.csv"_s, 18), elsewhere);
    boxes.Answers = {false};
    open(elsewhere);
    EXPECT_EQ(boxes.Questions, QStringList{language.Text(TxtMsgMaxAnalyses)});
    EXPECT_EQ(windows(), before);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(before[i]->windowTitle(), captions[i]);
    const TIniSettings stored(UserSettingsBaseFolder(), UserHomeFolder());
    EXPECT_EQ(QDir(stored.GetMainSettings().LastUsedDir), QDir(other.path()));

    boxes.Answers = {true};
    TChildform* replaced = active();
    open(elsewhere);
    EXPECT_EQ(windows().size(), 3);
    EXPECT_NE(replaced->windowTitle(), captions[before.indexOf(replaced)]);
    EXPECT_EQ(dialogs.InitialFolders().back(), QDir::toNativeSeparators(other.path()));
}

TEST_F(OpenCommandTest, BadFileLeavesItsWindowEmptyAndTheOthersAlone)
{
    open(writeDay(u"20080515.csv"_s, 15));
    open(writeDay(u"20080516.csv"_s, 16));
    const QString firstCaption = windows()[0]->windowTitle();
    const QString wrongHeader = logs.filePath(u"wrong.csv"_s);
    QFile file(wrongHeader);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dd.mm.yy hh:mm;T2;T1\r\n15.05.2008 00:00;1\r\n");
    file.close();

    open(wrongHeader); // a third window
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgInvalidLogFile)});
    ASSERT_EQ(windows().size(), 3);
    EXPECT_FALSE(windows()[2]->HasAnalysis());
    EXPECT_EQ(windows()[2]->windowTitle(), language.Text(TxtNew));
    EXPECT_EQ(windows()[0]->windowTitle(), firstCaption);

    // The active window is empty now: it is reused without a question.
    open(logs.filePath(u"missing.csv"_s));
    EXPECT_EQ(boxes.Errors().last(), language.Text(TxtMsgOpenFileError) + u"\n\nmissing.csv"_s);
    open(writeDay(u"20080517.csv"_s, 17));
    EXPECT_TRUE(boxes.Questions.isEmpty());
    EXPECT_TRUE(windows()[2]->HasAnalysis());
}

TEST_F(OpenCommandTest, FileTooLargeIsRefusedByName)
{
    // Once a raw "std::bad_alloc", or a plain opening error that did not say why.
    const QString path = logs.filePath(u"20080518.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(64) << 30));
    file.close();
    open(path);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgFileTooLarge) + u"\n\n20080518.csv"_s});
    EXPECT_FALSE(windows()[0]->HasAnalysis());
}

// Opening a pipe once froze the viewer with a black window until it was killed.
TEST_F(OpenCommandTest, PipeIsRefusedByNameWithoutBlocking)
{
    const QString pipe = logs.filePath(u"20080518.csv"_s);
    ASSERT_TRUE(MakeNamedPipe(pipe));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"open command", [&] { open(pipe); }},
        {"command line", [&] { mainform->OpenFiles({pipe}); }},
    };
    for (const auto& [way, openPipe] : ways) {
        SCOPED_TRACE(way);
        ExpectDoneWithin(std::chrono::seconds(5), openPipe, pipe);
        EXPECT_EQ(boxes.TakeErrors(), QStringList{language.Text(TxtMsgOpenFileError) + u"\n\n20080518.csv"_s});
        EXPECT_FALSE(windows()[0]->HasAnalysis());
    }
}

TEST_F(OpenCommandTest, FileReadOnlyInPartIsNamedInTheStatusBar)
{
    const QString path = logs.filePath(u"20080515.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + "15.05.2008 00:00;20;30\r\n15.05.2008 00:01;21;3.5\r\n15.05.2008 00:02;22;32\r\n");
    file.close();
    open(path);
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    // A notice, not an error box.
    EXPECT_TRUE(boxes.Errors().isEmpty());
    EXPECT_TRUE(boxes.Information().isEmpty());
    EXPECT_EQ(mainform->statusBar()->currentMessage(),
              u"20080515.csv, Zeile 3: Der Wert von „Temperatur Sensor 2“ ist keine Zahl. Die Datei wurde nur bis "
              u"dorthin gelesen."_s);

    // A file read in full brings no notice of its own.
    mainform->statusBar()->clearMessage();
    open(writeDay(u"20080516.csv"_s, 16));
    EXPECT_TRUE(mainform->statusBar()->currentMessage().isEmpty());
}

// quellix --follow FOLDER: the newest log file of the folder's year and month folders opens and is followed; the status
// bar says so, naming the day, which is not today, and a line the logger adds reaches the chart within a second.
TEST_F(OpenCommandTest, FollowingTheNewestLogOfAFolder)
{
    ASSERT_TRUE(QDir(logs.path()).mkpath(u"2008/05"_s));
    writeDay(u"2008/05/20080515.csv"_s, 15);
    const QString newest = writeDay(u"2008/05/20080516.csv"_s, 16);
    mainform->FollowLog(logs.path(), {T1});
    EXPECT_TRUE(boxes.Errors().isEmpty());
    TChildform* window = active();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsLive());
    ASSERT_EQ(window->ValuesChart().Series().size(), 1u);
    EXPECT_EQ(window->ValuesChart().Series()[0]->Points().X(0), EncodeDate(2008, 5, 16));
    auto* followLive = mainform->findChild<QAction*>(u"ActionFollowLive"_s);
    EXPECT_TRUE(followLive->isChecked());
    EXPECT_TRUE(followLive->isEnabled());
    const auto* status = mainform->findChild<QLabel*>(u"StatusSource"_s);
    EXPECT_TRUE(status->text().startsWith(language.Text(TxtLiveDayLastRecord).arg(u"16.05.2008"_s, u"00:01"_s)))
        << status->text().toStdString();

    QFile file(newest);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("16.05.2008 00:02;22;32\r\n");
    file.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->ValuesChart().Series()[0]->Points().Count() == 3; }, 1000));
    EXPECT_TRUE(status->text().startsWith(language.Text(TxtLiveDayLastRecord).arg(u"16.05.2008"_s, u"00:02"_s)))
        << status->text().toStdString();

    followLive->trigger();
    EXPECT_FALSE(window->IsLive());
    EXPECT_FALSE(status->text().startsWith(language.Text(TxtLiveLastRecord).arg(u"00:02"_s)));
}

TEST_F(OpenCommandTest, FollowingAFolderWithoutLogFilesNamesIt)
{
    writeDay(u"notes.csv"_s, 15);
    mainform->FollowLog(logs.path());
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgNoLogInFolder) + u"\n\n"_s + logs.path()});
    EXPECT_FALSE(windows()[0]->HasAnalysis());
    EXPECT_FALSE(windows()[0]->IsLive());
}

// Opening a file saved the settings twice, the second time unguarded: with the lock held by another copy of the
// program that meant two waits, two error boxes and no notice of the file read only in part.
TEST_F(OpenCommandTest, OpeningSavesOnceAndAFailedSaveIsToldOnceAndTheOpenFinishes)
{
    const QString path = logs.filePath(u"20080515.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + "15.05.2008 00:00;20;30\r\n15.05.2008 00:01;21;3.5\r\n");
    file.close();
    QLockFile heldElsewhere(base.filePath(u"Varno/Quellix.ini.lock"_s));
    ASSERT_TRUE(heldElsewhere.lock());

    open(path);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgIniAccessFailed)});
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_TRUE(mainform->statusBar()->currentMessage().startsWith(u"20080515.csv, Zeile 3:"_s))
        << mainform->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(mainform->findChild<QMenu*>(u"MenuRecentFiles"_s)->isEnabled());

    // Once the lock is free, one save keeps both the folder and the file.
    heldElsewhere.unlock();
    open(writeDay(u"20080516.csv"_s, 16));
    const TIniSettings stored(UserSettingsBaseFolder(), UserHomeFolder());
    EXPECT_EQ(QDir(stored.GetMainSettings().LastUsedDir), QDir(logs.path()));
    EXPECT_EQ(stored.GetRecentFiles().value(0).First, logs.filePath(u"20080516.csv"_s));
}

TEST_F(OpenCommandTest, WindowSettingsAreOfferedForNewWindows)
{
    open(writeDay(u"20080515.csv"_s, 15));
    boxes.Answers = {true};
    AnswerDialogsDuring(
        "the settings dialog", [&] { mainform->ActionWindowSettingsExecute(); },
        [](QDialog& dialog) {
            if (auto* ok = dialog.findChild<QPushButton*>(u"OKBtn"_s))
                ok->click();
        });
    EXPECT_EQ(boxes.Questions, QStringList{language.Text(TxtMsgSaveForFuture)});
    EXPECT_TRUE(boxes.Errors().isEmpty());
    const TIniSettings stored(UserSettingsBaseFolder(), UserHomeFolder());
    EXPECT_EQ(stored.GetChildSettings(), active()->GetSettings());
}

TEST_F(OpenCommandTest, SettingsForNewWindowsAreStoredAndOfferedToTheOpenOnes)
{
    open(writeDay(u"20080515.csv"_s, 15));
    windows()[0]->ShowChannels({T1});
    open(writeDay(u"20080516.csv"_s, 16));
    boxes.Answers = {true};
    setLineWidthOfNewWindows(5);
    EXPECT_EQ(boxes.Questions, QStringList{language.Text(TxtMsgApplyToOpen)});
    const TIniSettings stored(UserSettingsBaseFolder(), UserHomeFolder());
    EXPECT_EQ(stored.GetChildSettings().LineWidth, 5);
    for (TChildform* window : windows())
        EXPECT_EQ(window->GetSettings().LineWidth, 5);
    // The line shown takes the new width.
    EXPECT_EQ(windows()[0]->ValuesChart().Series().front()->LineWidth(), 5);
}

// A settings folder that became unusable while the viewer ran used to stop the Open that first tried to save.
TEST_F(OpenCommandTest, SettingsFolderLostLaterIsReportedOnceAndTheFilesOpen)
{
    ASSERT_TRUE(QDir(base.filePath(u"Varno"_s)).removeRecursively());
    QFile blocker(base.filePath(u"Varno"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    open(writeDay(u"20080515.csv"_s, 15));
    open(writeDay(u"20080516.csv"_s, 16));

    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgIniAccessFailed)});
    ASSERT_EQ(windows().size(), 2);
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_TRUE(windows()[1]->HasAnalysis());
}

// New windows opened at about 440 x 315 pixels in the corner, with scroll bars and an 80-pixel chart.
TEST_F(OpenCommandTest, NewWindowsOpenInTheirDesignedSizeAsFarAsTheFrameHasRoom)
{
    mainform->resize(1300, 900);
    mainform->show();
    auto* area = mainform->findChild<QMdiArea*>();
    const auto expectDesignedSize = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_FALSE(windows().isEmpty());
        TChildform* created = windows().last();
        EXPECT_FALSE(created->parentWidget()->isMaximized());
        EXPECT_EQ(created->size(), TChildform::DesignedSize().boundedTo(
                                       area->viewport()->size() - (created->parentWidget()->size() - created->size())));
    };
    mainform->findChild<QAction*>(u"ActionClose"_s)->trigger();
    open(writeDay(u"20080515.csv"_s, 15));
    expectDesignedSize("after closing the first window");
    open(writeDay(u"20080516.csv"_s, 16));
    expectDesignedSize("beside a window that is not maximised");

    for (TChildform* window : windows())
        mainform->CloseAnalysisWindow(window);
    emit mainform->findChild<QMenu*>(u"MenuRecentFiles"_s)->aboutToShow();
    mainform->findChild<QMenu*>(u"MenuRecentFiles"_s)->actions().at(0)->trigger();
    expectDesignedSize("from the recent files");

    mainform->CloseAnalysisWindow(windows().front());
    AnswerDialogsDuring("the multi-day dialog", [&] { mainform->ActionMultiDayAnalysisExecute(); });
    open(writeDay(u"20080517.csv"_s, 17));
    expectDesignedSize("after a cancelled multi-day dialog");

    // A frame too small for it: the window takes the room there is.
    mainform->CloseAnalysisWindow(windows().front());
    mainform->resize(700, 500);
    QApplication::processEvents();
    open(writeDay(u"20080518.csv"_s, 18));
    expectDesignedSize("in a small frame");
    EXPECT_LT(windows().last()->width(), TChildform::DesignedSize().width());
    EXPECT_TRUE(area->viewport()->rect().contains(windows().last()->parentWidget()->geometry()));
}

// At the main window's designed size the channel panel needed a scroll bar, which cut the last button in half.
TEST_F(OpenCommandTest, AtTheDesignedSizeTheChannelPanelShowsEverythingWithoutScrolling)
{
    mainform->resize(934, 648);
    ASSERT_TRUE(ShowSettled(*mainform));
    ASSERT_EQ(windows().size(), 1);
    TChildform* window = windows().front();
    ASSERT_TRUE(window->parentWidget()->isMaximized());
    auto* panel = window->findChild<QScrollArea*>(u"PanelLeftScroll"_s);
    EXPECT_EQ(panel->verticalScrollBar()->maximum(), 0);
    for (const QString& name : {u"ButtonSettings"_s, u"ButtonOpenExcel"_s}) {
        auto* button = window->findChild<QPushButton*>(name);
        const QRect shown(button->mapTo(panel->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(panel->viewport()->rect().contains(shown)) << name.toStdString();
    }
}

// Without a folder of their own, Open and the multi-day dialog started in the program's folder, where no log lives.
TEST_F(OpenCommandTest, WithoutAStoredFolderTheDialogsStartAtHome)
{
    const QString home = QDir::homePath() + u'/';
    const auto multiDayFolder = [&] {
        QString shown;
        AnswerDialogsDuring(
            "the multi-day dialog", [&] { mainform->ActionMultiDayAnalysisExecute(); },
            [&](QDialog& dialog) {
                shown = dialog.findChild<QLineEdit*>(u"PathFrom"_s)->text();
                dialog.reject();
            });
        return shown;
    };
    open(QString());
    EXPECT_EQ(dialogs.InitialFolders(), QStringList{home});
    EXPECT_EQ(multiDayFolder(), home);

    // A folder that is gone: Open starts at home as well.
    {
        QTemporaryDir gone;
        open(writeDay(u"20080515.csv"_s, 15));
        MainSettings settings;
        settings.LastUsedDir = gone.path();
        TIniSettings(UserSettingsBaseFolder(), UserHomeFolder()).SetMainSettings(settings);
    }
    mainform = std::make_unique<TMainform>(platform, language);
    open(QString());
    EXPECT_EQ(dialogs.InitialFolders().last(), home);
}

// The same day opened from two folders gave two entries alike; the Window menu lists the windows to reach them by key.
TEST_F(OpenCommandTest, MenusTellFilesOfOneNameApartAndListTheWindows)
{
    QTemporaryDir other;
    const QString elsewhere = other.filePath(u"20080515.csv"_s);
    ASSERT_TRUE(QFile::copy(writeDay(u"20080515.csv"_s, 15), elsewhere));
    open(logs.filePath(u"20080515.csv"_s));
    open(elsewhere);
    open(writeDay(u"20080516.csv"_s, 16));
    auto* recent = mainform->findChild<QMenu*>(u"MenuRecentFiles"_s);
    emit recent->aboutToShow();
    QStringList items;
    for (const QAction* item : recent->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{u"&1 20080516.csv"_s,
                                  u"&2 20080515.csv  ("_s + QDir::toNativeSeparators(other.path()) + u')',
                                  u"&3 20080515.csv  ("_s + QDir::toNativeSeparators(logs.path()) + u')'}));

    auto* windowMenu = mainform->findChild<QMenu*>(u"MenuWindow"_s);
    emit windowMenu->aboutToShow();
    QStringList listed;
    for (const QAction* item : windowMenu->actions()) {
        if (!item->isSeparator() && item->objectName().isEmpty())
            listed << item->text() + (item->isChecked() ? u" *"_s : QString());
    }
    const QList<TChildform*> open = windows();
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(listed, (QStringList{u"&1 "_s + open[0]->windowTitle(), u"&2 "_s + open[1]->windowTitle(),
                                   u"&3 "_s + open[2]->windowTitle() + u" *"_s}));
    windowMenu->actions().at(windowMenu->actions().size() - 3)->trigger();
    EXPECT_EQ(active(), open[0]);
}

// A readout of many channels ran into the file name on the right of the status bar.
TEST_F(OpenCommandTest, TheReadoutIsShortenedBeforeTheFileName)
{
    mainform->resize(700, 500);
    mainform->show();
    open(writeDay(u"20080515.csv"_s, 15));
    QApplication::processEvents();
    auto* source = mainform->findChild<QLabel*>(u"StatusSource"_s);
    ASSERT_FALSE(source->text().isEmpty());
    const QString readout = u"15.05.2008 12:00"_s + u"    Temperature sensor 1: 61,3 °C"_s.repeated(8);
    emit active()->readoutChanged(readout);
    const QString shown = mainform->statusBar()->currentMessage();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(readout.startsWith(shown.chopped(1)));
    EXPECT_LT(mainform->statusBar()->fontMetrics().horizontalAdvance(shown), source->x());
    emit active()->readoutChanged(u"15.05.2008 12:00"_s);
    EXPECT_EQ(mainform->statusBar()->currentMessage(), u"15.05.2008 12:00"_s);
}

// Settings that cannot be kept: a file named as the settings folder.
class UnusableSettingsTest : public OpenCommandTest
{
protected:
    void SetUp() override
    {
        QFile blocker(base.filePath(u"Varno"_s));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        startUp = AnswerDialogsDuring("the start-up message", [&] { OpenCommandTest::SetUp(); });
    }

    QList<TShownDialog> startUp;
};

// Such a store used to be none at all, and every Open said that memory was short.
TEST_F(UnusableSettingsTest, WindowsOpenWithTheDefaultsAndOnlySavingIsOff)
{
    ASSERT_EQ(startUp.size(), 1);
    EXPECT_EQ(startUp[0].text, GetTextOfRow(RowEnglish, TxtMsgIniAccessFailed) + u"\n\n"_s +
                                   GetTextOfRow(RowGerman, TxtMsgIniAccessFailed));

    open(writeDay(u"20080515.csv"_s, 15));
    ASSERT_EQ(windows().size(), 1);
    ASSERT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_EQ(windows()[0]->GetSettings(), ChildSettings());
    EXPECT_TRUE(boxes.Errors().isEmpty());
    // The last used folder is kept for this run.
    open(QString());
    EXPECT_EQ(dialogs.InitialFolders().last(), QDir::toNativeSeparators(logs.path()));

    // The settings of new windows hold for this run, and the user learns that they are not saved.
    boxes.Answers = {true};
    setLineWidthOfNewWindows(5);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgIniAccessFailed)});
    EXPECT_EQ(boxes.Questions, QStringList{language.Text(TxtMsgApplyToOpen)});
    EXPECT_EQ(windows()[0]->GetSettings().LineWidth, 5);
    open(writeDay(u"20080516.csv"_s, 16));
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(windows()[1]->GetSettings().LineWidth, 5);
    EXPECT_TRUE(QFileInfo(base.filePath(u"Varno"_s)).isFile());
}

// --- Ranges of daily files ---

class MultiDayCommandTest : public OpenCommandTest
{
protected:
    void SetUp() override
    {
        // A folder the command used before, stored before the main window starts.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base.path()));
        MainSettings settings;
        settings.LastUsedDir = u"/before/"_s;
        TIniSettings(UserSettingsBaseFolder(), UserHomeFolder()).SetMainSettings(settings);
        OpenCommandTest::SetUp();
    }
    QString storedFolder() const
    {
        return TIniSettings(UserSettingsBaseFolder(), UserHomeFolder()).GetMainSettings().LastUsedDir;
    }
    QString rangeCaption(const QString& first, const QString& last, int files) const
    {
        return language.Text(TxtAnalysisFromRange) + first + language.Text(TxtTo) + last +
               language.Text(TxtFilesFoundOpen) + QString::number(files) + language.Text(TxtFilesFoundClose);
    }
    /// Runs the command and answers its dialog: the first file with the browse button, the last typed in.
    QList<TShownDialog> runMultiDay(const QString& first, const QString& last)
    {
        dialogs.Answers = {first};
        return AnswerDialogsDuring(
            "the multi-day dialog", [&] { mainform->findChild<QAction*>(u"ActionMultiDayAnalysis"_s)->trigger(); },
            [&](QDialog& dialog) {
                dialog.findChild<QPushButton*>(u"SelectFrom"_s)->click();
                dialog.findChild<QLineEdit*>(u"PathTo"_s)->setText(last);
                dialog.findChild<QPushButton*>(u"ExecuteBtn"_s)->click();
                if (QPushButton* ok = dialog.findChild<QPushButton*>(u"OkBtn"_s); ok->isVisible())
                    ok->click();
            });
    }
};

TEST_F(MultiDayCommandTest, RangeGoesIntoTheEmptyFirstWindowAndItsFolderIsRemembered)
{
    QStringList days;
    for (int day = 15; day <= 18; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    const QList<TShownDialog> shown = runMultiDay(days.front(), days.back());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, language.Text(TxtMultiDayAnalysis) + u':');
    // The dialog starts where the command last left off.
    EXPECT_EQ(dialogs.InitialFolders(), QStringList{u"/before/"_s});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_EQ(windows()[0]->windowTitle(), rangeCaption(u"15.05.2008"_s, u"18.05.2008"_s, 4));
    EXPECT_EQ(windows()[0]->findChild<QComboBox*>(u"SpanTime"_s)->count(), 5);
    EXPECT_EQ(storedFolder(), logs.path() + u'/');
}

TEST_F(MultiDayCommandTest, CancelClosesTheWindowThatGotNothingAndStoresNothing)
{
    // Cancelled right after start: the empty first window goes.
    AnswerDialogsDuring("the multi-day dialog", [&] { mainform->ActionMultiDayAnalysisExecute(); });
    EXPECT_TRUE(windows().isEmpty());

    open(writeDay(u"20080515.csv"_s, 15));
    const QString folderAfterOpen = storedFolder();
    const QList<TShownDialog> shown =
        AnswerDialogsDuring("the question before replacing", [&] { mainform->ActionMultiDayAnalysisExecute(); });
    EXPECT_EQ(shown.size(), 1);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(windows()[0]->HasAnalysis());
    EXPECT_EQ(storedFolder(), folderAfterOpen);

    // With three windows the question comes first; No shows no dialog.
    open(writeDay(u"20080516.csv"_s, 16));
    open(writeDay(u"20080517.csv"_s, 17));
    boxes.Answers = {false};
    EXPECT_TRUE(AnswerDialogsDuring("no dialog", [&] { mainform->ActionMultiDayAnalysisExecute(); }).isEmpty());
    EXPECT_EQ(boxes.Questions, QStringList{language.Text(TxtMsgMaxAnalyses)});
    EXPECT_EQ(windows().size(), 3);
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(MultiDayCommandTest, RangeFromTheCommandLineLoadsWithoutAClick)
{
    QStringList days;
    for (int day = 15; day <= 17; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    // Left to itself, the dialog loads the range and closes.
    AnswerDialogsDuring(
        "the range's progress", [&] { mainform->OpenRange(days.front(), days.back()); }, [](QDialog&) {});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->windowTitle(), rangeCaption(u"15.05.2008"_s, u"17.05.2008"_s, 3));
    EXPECT_EQ(storedFolder(), u"/before/"_s);
}

TEST_F(MultiDayCommandTest, FilesOfARangeReadOnlyInPartAreCountedInTheStatusBar)
{
    language.SetRow(RowEnglish);
    QStringList days;
    for (int day = 15; day <= 17; ++day) {
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
        if (day > 15) {
            QFile file(days.last());
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QByteArray(512, '\0'));
        }
    }
    AnswerDialogsDuring(
        "the range's progress", [&] { mainform->OpenRange(days.front(), days.back()); }, [](QDialog&) {});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
    EXPECT_EQ(mainform->statusBar()->currentMessage(),
              u"20080516.csv, line 4: the value of \"Temperature sensor 1\" is not a number. The file was read only up "
              u"to there. Further files with such a notice: 1"_s);
}

// Closing the program while a range loads: the window may not go from under the load. The load stops after the file
// being read, without the box that Esc gives, the window that got nothing goes, and the program closes then.
TEST_F(MultiDayCommandTest, ClosingTheProgramWhileARangeLoadsStopsTheLoadAndThenCloses)
{
    QStringList days;
    for (int day = 10; day <= 20; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    mainform->show();
    // The first file counted, the close comes from the window system.
    auto* progress = mainform->findChild<QDialog*>(u"DialogMultiDayAnalysis"_s)->findChild<QProgressBar*>();
    QObject::connect(progress, &QProgressBar::valueChanged, mainform.get(), [&](int done) {
        if (done == 1)
            mainform->close();
    });
    AnswerDialogsDuring(
        "the range's progress", [&] { mainform->OpenRange(days.front(), days.back()); }, [](QDialog&) {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mainform->isVisible(); }, 5000));
    EXPECT_TRUE(mainform->AnalysisWindows().isEmpty());
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Information().join(u'|').toStdString();
}

// The command line's channels are ticked in the windows it opens, as the user would tick them.
TEST_F(MultiDayCommandTest, FilesAndARangeFromTheCommandLineShowTheChannelsNamed)
{
    QStringList days;
    for (int day = 15; day <= 17; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    const auto ticked = [](const TChildform& window) {
        QList<TChannel> channels;
        for (int channel = 0; channel < ChannelCount; ++channel) {
            if (window.ChannelBox(TChannel(channel))->isChecked())
                channels << TChannel(channel);
        }
        return channels;
    };
    AnswerDialogsDuring(
        "the range's progress",
        [&] {
            mainform->OpenRange(days.front(), days.back(), {T2, T1});
        },
        [](QDialog&) {});
    // The files hold no power: its box is refused as a click on it would be, and the others go on.
    mainform->OpenFiles({days[1]}, {T1, Power, T2});
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgNoData)});
    ASSERT_EQ(windows().size(), 2);
    for (TChildform* window : windows()) {
        EXPECT_EQ(ticked(*window), (QList<TChannel>{T1, T2}));
        // The first day of the range is shown, and the one file.
        EXPECT_EQ(window->ValuesChart().Series().size(), 2u);
    }
}

// Dropped files open as with Open; two dropped together are the first and last day of a range.
TEST_F(MultiDayCommandTest, DroppedFilesOpenAndTwoOpenTheRangeBetweenThem)
{
    const auto drop = [&](const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        // As a file manager gives them: the path's bytes, percent-encoded.
        for (const QString& path : paths)
            urls << QUrl::fromEncoded("file://" + PathToSystem(path).toPercentEncoding("/"));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainform.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        const qsizetype before = windows().size() - (windows().size() == 1 && !windows()[0]->HasAnalysis());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainform.get(), &dropped);
        // The files open once the drop is over; the range's progress closes by itself.
        AnswerDialogsDuring(
            "the range's progress",
            [&] {
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return windows().size() > before && windows().last()->HasAnalysis(); }));
            },
            [](QDialog&) {});
    };
    QStringList days;
    for (int day = 15; day <= 17; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);

    drop({days[1]});
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->GetAnalysis()->FileNames, QStringList{days[1]});

    // Grabbed last day first: still the range from the earlier to the later day.
    drop({days[2], days[0]});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(windows()[1]->windowTitle(), rangeCaption(u"15.05.2008"_s, u"17.05.2008"_s, 3));

    // A folder named in Latin-1 once named nothing once its name had been decoded.
    const QString latin1 = WriteDaysInLatin1Folder(logs.path(), 2008, 5, {15});
    ASSERT_FALSE(latin1.isEmpty());
    drop({latin1 + u"/20080515.csv"_s});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
    ASSERT_EQ(windows().size(), 3);
    EXPECT_EQ(windows()[2]->GetAnalysis()->FileNames, QStringList{latin1 + u"/20080515.csv"_s});
}

// The File menu lists what was opened, newest first, and opens it again from there; the window reopens where it was.
TEST_F(MultiDayCommandTest, RecentFilesOpenAgainAndTheWindowComesBackWhereItWas)
{
    QStringList days;
    for (int day = 15; day <= 17; ++day)
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    auto* recent = mainform->findChild<QMenu*>(u"MenuRecentFiles"_s);
    open(days[1]);
    EXPECT_TRUE(recent->isEnabled()) << "the first file opened is no recent file";
    runMultiDay(days[0], days[2]);
    ASSERT_TRUE(recent->isEnabled());
    emit recent->aboutToShow();
    QStringList items;
    for (const QAction* item : recent->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{u"&1 20080515.csv – 20080517.csv"_s, u"&2 20080516.csv"_s}));

    for (TChildform* window : windows())
        mainform->CloseAnalysisWindow(window);
    recent->actions().at(1)->trigger();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->GetAnalysis()->FileNames, QStringList{days[1]});
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();

    // Maximised the first time; after that as it was left.
    mainform->ShowAsLastTime();
    EXPECT_TRUE(mainform->isMaximized());
    mainform->showNormal();
    mainform->setGeometry(40, 50, 700, 500);
    const QRect left = mainform->geometry();
    mainform->close();
    mainform = std::make_unique<TMainform>(platform, language);
    mainform->ShowAsLastTime();
    EXPECT_FALSE(mainform->isMaximized());
    EXPECT_EQ(mainform->geometry(), left);
}

} // namespace

// The Edit menu's commands over real windows: going to a date and the statistics panel.
class EditCommandsTest : public MultiDayCommandTest
{
protected:
    void openRange(const QString& first, const QString& last)
    {
        AnswerDialogsDuring(
            "the range's progress", [&] { mainform->OpenRange(first, last); }, [](QDialog&) {});
    }
    QAction* action(const QString& name) const { return mainform->findChild<QAction*>(name); }
    /// The cells of the panel's table, a line of tab-separated cells a row.
    QStringList panelRows() const
    {
        QCoreApplication::processEvents();
        auto* table = mainform->findChild<QTableWidget*>(u"StatisticsTable"_s);
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(u'\t');
        }
        return rows;
    }
    QString panelStretch() const
    {
        QCoreApplication::processEvents();
        return mainform->findChild<QLabel*>(u"StatisticsStretch"_s)->text();
    }
};

TEST_F(EditCommandsTest, GoToDateOffersTheLoadedDaysAndShowsTheOneChosen)
{
    QStringList days;
    for (int day : {15, 16, 18})
        days << writeDay(QStringLiteral("200805%1.csv").arg(day), day);
    EXPECT_FALSE(action(u"ActionGoToDate"_s)->isEnabled());
    openRange(days.front(), days.back());
    ASSERT_TRUE(action(u"ActionGoToDate"_s)->isEnabled());

    dialogs.DateAnswer = QDate(2008, 5, 18);
    action(u"ActionGoToDate"_s)->trigger();
    ASSERT_EQ(dialogs.DateDialogs.size(), 1u);
    EXPECT_EQ(dialogs.DateDialogs[0].Days, (QList<QDate>{QDate(2008, 5, 15), QDate(2008, 5, 16), QDate(2008, 5, 18)}));
    EXPECT_EQ(dialogs.DateDialogs[0].Proposed, QDate(2008, 5, 15));
    EXPECT_EQ(windows()[0]->Model().View().Start, EncodeDate(2008, 5, 18));
    // Cancelled, it goes nowhere.
    dialogs.DateAnswer.reset();
    action(u"ActionGoToDate"_s)->trigger();
    EXPECT_EQ(dialogs.DateDialogs.back().Proposed, QDate(2008, 5, 18));
    EXPECT_EQ(windows()[0]->Model().View().Start, EncodeDate(2008, 5, 18));
}

TEST_F(EditCommandsTest, TheStatisticsPanelFollowsTheActiveWindowItsStepsAndZoom)
{
    language.SetRow(RowEnglish);
    mainform->UpdateCaptions();
    // The panel works out its figures only while it is seen.
    mainform->show();
    open(writeDay(u"20080515.csv"_s, 15));
    open(writeDay(u"20080516.csv"_s, 16));
    for (TChildform* window : windows())
        window->ShowChannels({T2});
    QAction* statistics = action(u"ActionStatistics"_s);
    EXPECT_EQ(statistics->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    statistics->trigger();
    ASSERT_TRUE(mainform->findChild<QDockWidget*>(u"StatisticsPanel"_s)->isVisible());
    const QString t2 = ChannelTitle(windows()[1]->GetSettings(), T2, language);
    // Two records a minute apart: 30 holds for the minute, 31 is the last and holds no time.
    EXPECT_EQ(panelRows(), QStringList{t2 + u"\t30\t16.05.2008 00:00\t31\t16.05.2008 00:01\t30\t\t"_s});
    EXPECT_EQ(panelStretch(), u"16.05.2008 00:00 – 17.05.2008 00:00"_s);
    // As wide as its columns want, but the charts keep most of the window.
    EXPECT_LE(mainform->findChild<QDockWidget*>(u"StatisticsPanel"_s)->width(), mainform->width() / 2);

    auto* area = mainform->findChild<QMdiArea*>();
    area->setActiveSubWindow(area->subWindowList().front());
    EXPECT_EQ(panelStretch(), u"15.05.2008 00:00 – 16.05.2008 00:00"_s);
    windows()[0]->Model().Zoom(EncodeDate(2008, 5, 15) + 0.25, EncodeDate(2008, 5, 15) + 0.5);
    EXPECT_EQ(panelStretch(), u"15.05.2008 06:00 – 15.05.2008 12:00"_s);
    EXPECT_EQ(panelRows(), QStringList{t2 + u"\t\t\t\t\t\t\t"_s}) << "no record in view";

    auto* copy = mainform->findChild<QPushButton*>(u"StatisticsCopy"_s);
    windows()[0]->Model().UndoZoom();
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"Channel\tMinimum\tMinimum at\tMaximum\tMaximum at\tMean\tTime on\tStarts\n"_s + t2 +
                  u"\t30\t15.05.2008 00:00\t31\t15.05.2008 00:01\t30\t\t\n"_s +
                  ChannelTitle(windows()[0]->GetSettings(), Volume, language) + u": 0 l\n"_s +
                  ChannelTitle(windows()[0]->GetSettings(), Energy, language) + u": 0 kWh\n"_s);
    statistics->trigger();
    EXPECT_FALSE(mainform->findChild<QDockWidget*>(u"StatisticsPanel"_s)->isVisible());
}

TEST_F(EditCommandsTest, TheComparisonBoxIsOfferedWhereTheYearBeforeHasDays)
{
    const auto write = [&](const QString& name, const QByteArray& date) {
        QFile file(logs.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header + date + " 00:00;20;30\r\n" + date + " 00:01;21;31\r\n");
        return file.fileName();
    };
    openRange(write(u"20071231.csv"_s, "31.12.2007"), write(u"20080101.csv"_s, "01.01.2008"));
    TChildform* window = windows()[0];
    auto* compare = window->findChild<QCheckBox*>(u"CheckCompareYear"_s);
    EXPECT_FALSE(compare->isEnabled());
    window->Model().SetSpan(SpanYear);
    EXPECT_FALSE(compare->isEnabled()) << "2006 has no days";
    window->Model().StepMonthOrYear(true);
    ASSERT_TRUE(compare->isEnabled());
    compare->click();
    EXPECT_TRUE(window->Model().View().CompareYearBefore);
    window->Model().StepMonthOrYear(false);
    EXPECT_FALSE(compare->isChecked());
    EXPECT_FALSE(compare->isEnabled());
}
