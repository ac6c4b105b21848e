// The multi-day dialog driven through its fields and buttons, with the file dialogs, the information boxes and
// the analysis window replaced.
#include "LogFixtures.h"

#include "DialogMultiDayAnalysis.h"

#include "Error.h"
#include "FakePlatform.h"
#include "MultiDayTarget.h"
#include "Platform.h"
#include "TextTable.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/// Loads what the dialog asks for as the window would, and records it, with paths relative to the test's folder.
class TRecordingTarget : public TMultiDayTarget
{
public:
    // Folder is the base against which the paths in Calls are written.
    explicit TRecordingTarget(const QTemporaryDir& folder) : Folder(folder.path()) {}

    // Logs the call, drops any earlier analysis, and runs the real loader. Its progress is wrapped
    // to log each finished file and to run AfterFile before the dialog's own progress sees the
    // step.
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath,
                          const TRangeProgressFunction& progress) override
    {
        Calls << QStringLiteral("Load %1 %2").arg(shown(firstPath), shown(lastPath));
        // Reset first, so a refused or stopped load leaves no analysis of an earlier range behind.
        Analysis.reset();
        TRangeLoad load = ::LoadLogs(firstPath, lastPath, [&](const TRangeProgress& step) {
            // Step 0 comes before any file. Step n follows file n, whose path is Range.Files[n -
            // 1].
            if (step.FilesDone > 0) {
                const QString file = shown(step.Range.Files[step.FilesDone - 1]);
                Calls << QStringLiteral("File ") + file;
                if (AfterFile)
                    AfterFile(file);
            }
            // The dialog's answer decides whether the load goes on.
            return progress(step);
        });
        // The analysis stays here, and the report goes back to the dialog.
        Analysis = std::move(load.Analysis);
        return load.Report;
    }

private:
    QString Folder;

public:
    QStringList Calls;
    /// Runs after each file of a range, with its path relative to the test's folder.
    std::function<void(const QString& file)> AfterFile;
    /// Goes before the charts that hold its series.
    std::unique_ptr<TLogAnalysis> Analysis;

private:
    QString shown(const QString& path) const { return QDir(Folder).relativeFilePath(path); }
};

class DialogMultiDayAnalysisTest : public testing::Test
{
protected:
    // Throws instead of returning null, so a renamed widget fails the test at once rather than
    // being dereferenced.
    template <typename TWidget> TWidget* child(const char* name)
    {
        auto* widget = dialog.findChild<TWidget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::logic_error(std::string("no widget ") + name);
        return widget;
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QProgressBar* progress() { return child<QProgressBar>("ProgressBar"); }

    // Writes a file under the folder, by default one byte that is no log file, and creates its
    // folders first. Returns the absolute path.
    QString touch(const QString& relativePath, const QByteArray& content = "x")
    {
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return path;
    }
    /// The daily files of `days` days from the date on, in year and month folders.
    QStringList touchDays(QDate first, int days, const QString& extension = QStringLiteral(".csv"))
    {
        QStringList paths;
        for (QDate date = first; date < first.addDays(days); date = date.addDays(1))
            paths << touch(date.toString(QStringLiteral("yyyy/MM/yyyyMMdd")) + extension,
                           DayFile(date.year(), date.month(), date.day()));
        return paths;
    }

    // SetTarget comes before open. The folder text fills both path fields.
    void show(const QString& folderText = {})
    {
        dialog.SetTarget(&target, folderText);
        dialog.open();
    }
    // Clicking Analyse returns only after the load has finished, so the results can be read right
    // after this call.
    void analyse(const QString& first, const QString& last)
    {
        field("PathFrom")->setText(first);
        field("PathTo")->setText(last);
        button("ExecuteBtn")->click();
    }

    // Every box shown so far was captioned for its kind.
    void expectCaptions()
    {
        for (const TRecordedBoxes::TShown& box : boxes.Shown) {
            // Errors are captioned TxtError, and boxes of every other icon TxtInformation.
            EXPECT_EQ(box.Caption, language.Text(box.Icon == TMessageIcon::Error ? TxtError : TxtInformation))
                << box.Text.toStdString();
        }
    }
    // The state that waits for input: Analyse, Cancel and both Browse buttons are usable, OK and
    // the Esc hint are hidden, and the fields are editable.
    void expectEditing()
    {
        expectCaptions();
        EXPECT_TRUE(dialog.isVisible());
        for (const char* name : {"ExecuteBtn", "CancelBtn", "SelectFrom", "SelectTo"}) {
            EXPECT_TRUE(button(name)->isVisible()) << name;
            EXPECT_TRUE(button(name)->isEnabled()) << name;
        }
        EXPECT_FALSE(button("OkBtn")->isVisible());
        EXPECT_FALSE(child<QLabel>("LabelAbort")->isVisible());
        EXPECT_TRUE(field("PathFrom")->isEnabled());
        EXPECT_TRUE(field("PathTo")->isEnabled());
    }
    // The state after a loaded range: only OK is shown, and it is the default button so that Enter
    // closes. The inputs are locked.
    void expectDone()
    {
        expectCaptions();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(button("OkBtn")->isVisible());
        EXPECT_TRUE(button("OkBtn")->isDefault());
        for (const char* name : {"ExecuteBtn", "CancelBtn"})
            EXPECT_FALSE(button(name)->isVisible()) << name;
        for (const char* name : {"SelectFrom", "SelectTo"})
            EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_FALSE(field("PathFrom")->isEnabled());
        EXPECT_FALSE(field("PathTo")->isEnabled());
        EXPECT_FALSE(child<QLabel>("LabelAbort")->isVisible());
    }

    TTemporaryFolder folder;
    TRecordingTarget target{folder};
    TLanguage language{RowEnglish};
    TRecordedDialogs fileDialogs;
    TRecordedBoxes boxes;
    TDesktopPrograms programs{QStringLiteral("/"), QDir::homePath()};
    TPlatform platform{fileDialogs, boxes, programs};
    // Declared last, so it is built after and destroyed before the platform, language and target
    // it uses.
    TDialogMultiDayAnalysis dialog{platform, language};
};

TEST_F(DialogMultiDayAnalysisTest, TextsOfEveryLanguageFitAndTheDialogIsCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(40, 30, 700, 500);
    owner.show();
    TDialogMultiDayAnalysis ownedDialog(platform, language, &owner);
    // Each row is a language. The dialog is reopened for every row so that its texts and layout
    // are set anew.
    for (int row = 0; row < TextRowCount; ++row) {
        language.SetRow(TTextRow(row));
        SCOPED_TRACE(language.Text(TxtAnalyse).toStdString());
        ownedDialog.SetTarget(&target, folder.path());
        ownedDialog.open();
        EXPECT_EQ(ownedDialog.windowTitle(), language.Text(TxtMultiDayAnalysis) + u':');
        const auto text = [&](const char* name) {
            return ownedDialog.findChild<QWidget*>(QString::fromLatin1(name))->property("text").toString();
        };
        EXPECT_EQ(text("LabelFrom"), language.Text(TxtFromDate) + u':');
        EXPECT_EQ(text("LabelTo"), language.Text(TxtToDate) + u':');
        EXPECT_EQ(text("SelectFrom"), language.Text(TxtBrowse));
        EXPECT_EQ(text("SelectTo"), language.Text(TxtBrowse));
        EXPECT_EQ(text("LabelAbort"), language.Text(TxtPressEscToCancel));
        EXPECT_EQ(text("ExecuteBtn"), language.Text(TxtAnalyse));
        EXPECT_EQ(text("CancelBtn"), language.Text(TxtCancel));
        EXPECT_EQ(text("PathFrom"), folder.path());
        EXPECT_EQ(text("PathTo"), folder.path());
        // Each label and button is at least as wide as its size hint, so no text is cut.
        for (QWidget* widget : ownedDialog.findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget)) {
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
            }
        }
        // Rounding may shift the centres, so up to 2 px of Manhattan distance is allowed.
        EXPECT_LE((ownedDialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
        ownedDialog.reject();
    }
}

// Twice the font size, as at a scale factor of 2, makes the dialog wider than the offscreen screen: the path fields
// give way, and the dialog stays on the screen with every button whole.
TEST_F(DialogMultiDayAnalysisTest, OnANarrowScreenThePathFieldsGiveWay)
{
    // Doubles the font in whatever unit it is set: its pixel size when that is positive, otherwise
    // its point size.
    const QFont usual = QApplication::font();
    QFont large = usual;
    if (large.pixelSize() > 0)
        large.setPixelSize(large.pixelSize() * 2);
    else
        large.setPointSizeF(large.pointSizeF() * 2);
    QApplication::setFont(large);
    // Puts the application font back even when an assertion returns early.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(usual); });
    QWidget owner;
    owner.setGeometry(0, 0, 700, 500);
    owner.show();
    TDialogMultiDayAnalysis ownedDialog(platform, language, &owner);
    ownedDialog.SetTarget(&target, folder.path());
    ownedDialog.open();

    const QRect screen = ownedDialog.screen()->availableGeometry();
    auto* path = ownedDialog.findChild<QLineEdit*>(QStringLiteral("PathFrom"));
    // This precondition makes sure the widened dialog really would not fit without the fields
    // giving way.
    ASSERT_GT(path->fontMetrics().averageCharWidth() * 55, screen.width() / 2) << "the screen is wide";
    EXPECT_LE(ownedDialog.width(), screen.width());
    for (QPushButton* button : ownedDialog.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        }
    }
    ownedDialog.reject();
}

// Shown as it was held, the folder's odd byte came out as a box; typed as it is shown, it named nothing.
TEST_F(DialogMultiDayAnalysisTest, AFolderNamedInLatin1IsShownAsItReadsAndItsDaysLoadAsTyped)
{
    const QString latin1 = WriteDaysInLatin1Folder(folder.path(), 2008, 5, {1, 2});
    ASSERT_FALSE(latin1.isEmpty());
    show(latin1);
    // The field shows the folder's name decoded to readable text.
    EXPECT_EQ(field("PathFrom")->text(), folder.path() + u"/café"_s);
    analyse(folder.path() + u"/café/20080501.csv"_s, folder.path() + u"/café/20080502.csv"_s);
    EXPECT_TRUE(boxes.Shown.empty());
    // The loader is given the paths that PathFromSystem makes of the Latin-1 bytes, so the typed
    // text reaches the same folder.
    EXPECT_EQ(target.Calls.value(0),
              u"Load "_s + PathFromSystem("caf\xe9/20080501.csv") + u' ' + PathFromSystem("caf\xe9/20080502.csv"));
}

TEST_F(DialogMultiDayAnalysisTest, TheLastFileIsLookedForBesideTheFirstUntilItWasChosen)
{
    const QString june = touch(QStringLiteral("2024/06/20240629.csv"));
    const QString juneLater = touch(QStringLiteral("2024/06/20240630.csv"));
    const QString july = touch(QStringLiteral("2024/07/20240702.csv"));
    const QString juneFolder = folder.filePath(QStringLiteral("2024/06/"));
    show(QStringLiteral("/start/"));

    // Each file dialog takes the next answer. The fourth finds none left, which acts as Cancel.
    fileDialogs.Answers = {june, july, juneLater};
    button("SelectFrom")->click();
    EXPECT_EQ(field("PathFrom")->text(), june);
    // Until the last file has been chosen, picking the first sets the last field to the first
    // file's folder, with a trailing slash.
    EXPECT_EQ(field("PathTo")->text(), juneFolder);
    button("SelectTo")->click();
    EXPECT_EQ(field("PathTo")->text(), july);
    button("SelectFrom")->click();
    // After the last file has been chosen, the last field no longer follows the first.
    EXPECT_EQ(field("PathFrom")->text(), juneLater);
    EXPECT_EQ(field("PathTo")->text(), july);
    // Cancelled: nothing changes.
    button("SelectTo")->click();
    EXPECT_EQ(field("PathTo")->text(), july);
    // Each dialog opens where its field points; a field naming a file opens that file's folder.
    EXPECT_EQ(fileDialogs.InitialFolders(),
              (QStringList{u"/start/"_s, juneFolder, folder.filePath(QStringLiteral("2024/06")),
                           folder.filePath(QStringLiteral("2024/07"))}));
    const QString filter =
        language.Text(TxtLogFiles) + u" (*.csv)|*.csv|"_s + language.Text(TxtAllFiles) + u" (*.*)|*"_s;
    for (const TRecordedDialogs::TFileDialog& asked : fileDialogs.FileDialogs) {
        EXPECT_EQ(asked.Filter, filter);
        EXPECT_EQ(asked.DefaultExtension, u"CSV");
        EXPECT_TRUE(asked.Open);
    }
    EXPECT_EQ(fileDialogs.FileDialogs.size(), 4u);
    // The last folder is the folder of the first file, trailing slash included.
    EXPECT_EQ(dialog.GetLastFolder(), juneFolder);

    // Shown again, the last file follows the first once more.
    dialog.reject();
    show(QStringLiteral("/start/"));
    fileDialogs.Answers = {july};
    button("SelectFrom")->click();
    // The last file follows the first again after reopening, so that choice does not outlive the
    // dialog's showing.
    EXPECT_EQ(field("PathTo")->text(), folder.filePath(QStringLiteral("2024/07/")));
}

TEST_F(DialogMultiDayAnalysisTest, LastFolderIsTheFolderHandedInWhenNothingWasChosen)
{
    QDir(folder.path()).mkdir(QStringLiteral("logs"));
    const QString logs = folder.filePath(QStringLiteral("logs"));
    struct Case
    {
        QString handedIn;
        QString expected;
    };
    // An existing folder gets a trailing slash. A path that names no folder is cut back to its
    // parent, as a file's path would be. An empty path stays empty.
    for (const Case& c :
         {Case{logs, logs + u'/'}, Case{logs + u'/', logs + u'/'},
          Case{QStringLiteral("/no/such/folder"), QStringLiteral("/no/such/")}, Case{QString(), QString()}}) {
        show(c.handedIn);
        EXPECT_EQ(dialog.GetLastFolder(), c.expected) << c.handedIn.toStdString();
        dialog.reject();
    }
}

TEST_F(DialogMultiDayAnalysisTest, RefusedInputIsNamedInTheUsersLanguageAndTheDialogStaysForCorrections)
{
    // French, so that the messages are compared as translated texts.
    language.SetRow(RowFrench);
    const QString good = touch(QStringLiteral("20080515.csv"));
    const QString missing = folder.filePath(QStringLiteral("20080516.csv"));
    struct Case
    {
        QString first;
        QString last;
        QString message;
        const char* focused;
    };
    const QString openError = language.Text(TxtMsgOpenFileError) + u"\n\n"_s;
    // Only a missing file puts focus into its field.
    for (const Case& c : {
             Case{missing, good, openError + missing, "PathFrom"},
             Case{good, missing, openError + missing, "PathTo"},
             Case{touch(QStringLiteral("20080514.txt")), good, language.Text(TxtMsgCsvOnly), nullptr},
             Case{touch(QStringLiteral("2008514.csv")), good, language.Text(TxtMsgNoDateInFileNames), nullptr},
             Case{touch(QStringLiteral("log20080514.csv")), good, language.Text(TxtMsgStartFileNoDate), nullptr},
             Case{good, touch(QStringLiteral("20081316.csv")), language.Text(TxtMsgEndFileNoDate), nullptr},
             Case{touch(QStringLiteral("20080520.csv")), good, language.Text(TxtMsgEndBeforeStart), nullptr},
         }) {
        SCOPED_TRACE(c.message.toStdString());
        boxes.Shown.clear();
        target.Calls.clear();
        show();
        analyse(c.first, c.last);
        EXPECT_EQ(boxes.Errors(), QStringList{c.message});
        // The window's load refused it, which the dialog told.
        EXPECT_EQ(target.Calls.size(), 1);
        EXPECT_FALSE(target.Analysis);
        expectEditing();
        if (c.focused) {
            EXPECT_EQ(dialog.focusWidget(), field(c.focused));
            // The whole missing path is selected, ready to be typed over.
            EXPECT_EQ(field(c.focused)->selectedText(), missing);
        }
        dialog.reject();
    }
}

TEST_F(DialogMultiDayAnalysisTest, CancelForgetsTheWindow)
{
    const QString first = touch(QStringLiteral("20080515.csv"));
    const QString last = touch(QStringLiteral("20080516.csv"));
    show();
    button("CancelBtn")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Reopened after Cancel, the dialog no longer has a target, so Analyse refuses and loads
    // nothing.
    dialog.open();
    analyse(first, last);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgNoMoreWindows)});
    EXPECT_TRUE(target.Calls.isEmpty());
    // Esc while editing is Cancel.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &esc);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DialogMultiDayAnalysisTest, TheSameFileAtBothEndsLoadsOneDay)
{
    const QString day = touch(QStringLiteral("20080515.csv"), DayFile(2008, 5, 15));
    show();
    analyse(day, day);
    EXPECT_EQ(target.Calls, (QStringList{u"Load 20080515.csv 20080515.csv"_s, u"File 20080515.csv"_s}));
    ASSERT_TRUE(target.Analysis);
    // A range of one day still loads and is accepted, with an information box about the single
    // day.
    EXPECT_EQ(boxes.Information(), QStringList{language.Text(TxtMsgOnlyOneDay)});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogMultiDayAnalysisTest, RangesAsTheUserNamesThem)
{
    touchDays(QDate(2008, 5, 30), 4);
    touch(QStringLiteral("2024/06/20240629.CSV"), DayFile(2024, 6, 29));
    touch(QStringLiteral("2024/06/20240630.Csv"), DayFile(2024, 6, 30));
    touch(QStringLiteral("2024/07/20240701.csv"), DayFile(2024, 7, 1));
    touch(QStringLiteral("2024/07/20240702.CSV"), DayFile(2024, 7, 2));
    touchDays(QDate(2008, 12, 31), 3);
    // Saved so that it can be restored after the relative-path case, which reads against the
    // test's folder.
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    struct Case
    {
        QString first;
        QString last;
        QStringList calls;
    };
    for (const Case& c : {
             Case{folder.filePath(u"2008/05/20080530.csv"_s),
                  folder.filePath(u"2008/06/20080602.csv"_s),
                  {u"Load 2008/05/20080530.csv 2008/06/20080602.csv"_s, u"File 2008/05/20080530.csv"_s,
                   u"File 2008/05/20080531.csv"_s, u"File 2008/06/20080601.csv"_s, u"File 2008/06/20080602.csv"_s}},
             // Upper-case extensions, the first file's too.
             Case{folder.filePath(u"2024/06/20240629.CSV"_s),
                  folder.filePath(u"2024/07/20240702.CSV"_s),
                  {u"Load 2024/06/20240629.CSV 2024/07/20240702.CSV"_s, u"File 2024/06/20240629.CSV"_s,
                   u"File 2024/06/20240630.Csv"_s, u"File 2024/07/20240701.csv"_s, u"File 2024/07/20240702.CSV"_s}},
             // A relative path over New Year.
             Case{u"2008/12/20081231.csv"_s,
                  u"2009/01/20090102.csv"_s,
                  {u"Load 2008/12/20081231.csv 2009/01/20090102.csv"_s, u"File 2008/12/20081231.csv"_s,
                   u"File 2009/01/20090101.csv"_s, u"File 2009/01/20090102.csv"_s}},
         }) {
        SCOPED_TRACE(c.first.toStdString());
        target.Calls.clear();
        show();
        analyse(c.first, c.last);
        EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'|').toStdString();
        EXPECT_EQ(target.Calls, c.calls);
        ASSERT_TRUE(target.Analysis);
        // Calls hold the Load line plus one File line per day, so the days are calls − 1.
        EXPECT_EQ(target.Analysis->GetDayCount(), c.calls.size() - 1);
        EXPECT_EQ(progress()->maximum(), c.calls.size() - 1);
        EXPECT_EQ(progress()->value(), progress()->maximum());
        expectDone();
        button("OkBtn")->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QDir::setCurrent(workingFolder);
}

TEST_F(DialogMultiDayAnalysisTest, EscStopsBetweenTwoFilesAndNothingElseIsTakenWhileLoading)
{
    const QStringList days = touchDays(QDate(2008, 5, 1), 10);
    show();
    field("PathFrom")->setFocus();
    // Runs inside the load, between one file and the next.
    target.AfterFile = [&](const QString& file) {
        EXPECT_FALSE(button("CancelBtn")->isEnabled());
        EXPECT_TRUE(child<QLabel>("LabelAbort")->isVisible());
        // Typed into a field, a click on the window's close button, then Esc, all while the third file loads.
        if (file.endsWith(u"20080503.csv")) {
            // The events are posted, not sent, so they wait until the dialog processes events
            // during the load. The Esc among them stops the load before the fourth file.
            QCoreApplication::postEvent(
                field("PathFrom"), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
            QCoreApplication::postEvent(&dialog, new QCloseEvent);
            QCoreApplication::postEvent(field("PathFrom"),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    };
    analyse(days.front(), days.back());
    EXPECT_EQ(target.Calls,
              (QStringList{u"Load 2008/05/20080501.csv 2008/05/20080510.csv"_s, u"File 2008/05/20080501.csv"_s,
                           u"File 2008/05/20080502.csv"_s, u"File 2008/05/20080503.csv"_s}));
    EXPECT_FALSE(target.Analysis);
    EXPECT_EQ(boxes.Information(), QStringList{language.Text(TxtAbortedByUser)});
    // The typed x and the close request were not taken: the field is unchanged and the dialog is
    // still open.
    EXPECT_EQ(field("PathFrom")->text(), days.front());
    // After a stop, the progress bar is back at 0.
    EXPECT_EQ(progress()->value(), 0);
    expectEditing();

    // Ready to start again.
    target.AfterFile = {};
    target.Calls.clear();
    // Analyse runs again over the whole range: one Load line and ten File lines.
    button("ExecuteBtn")->click();
    EXPECT_EQ(target.Calls.size(), 11);
    ASSERT_TRUE(target.Analysis);
    EXPECT_EQ(target.Analysis->GetDayCount(), 10);
    expectDone();
    EXPECT_TRUE(boxes.Errors().isEmpty());
    // Once the range is loaded, Esc closes the dialog as OK does.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &esc);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogMultiDayAnalysisTest, EachBrokenFileIsNamedAsItFailsAndTheOthersLoad)
{
    // Day 2 is replaced by garbage and day 4 is made too large, so days 1, 3 and 5 load.
    const QStringList days = touchDays(QDate(2008, 5, 1), 5);
    touch(u"2008/05/20080502.csv"_s, "garbage\r\n");
    ASSERT_TRUE(WriteSparseFile(days[3], DayFile(2008, 5, 4), MaxLogFileSize + 1));
    QStringList shownBeforeNextFile;
    // Takes a snapshot of the error boxes after each file, to see when each box appeared.
    target.AfterFile = [&](const QString&) { shownBeforeNextFile << boxes.Errors().join(u'|'); };
    show();
    analyse(days.front(), days.back());
    // A message that names the file already keeps its text.
    const QStringList expected = {language.Text(TxtMsgInvalidLogFile) + u"\n\n"_s + QDir::toNativeSeparators(days[1]),
                                  language.Text(TxtMsgFileTooLarge) + u"\n\n20080504.csv"_s};
    EXPECT_EQ(boxes.Errors(), expected);
    // AfterFile runs before the dialog sees the step, so a file's error has appeared by the next
    // file's entry: day 2's at index 2 and day 4's by index 4.
    EXPECT_EQ(shownBeforeNextFile[4], expected.join(u'|'));
    EXPECT_EQ(shownBeforeNextFile[2], expected.front());
    ASSERT_TRUE(target.Analysis);
    EXPECT_EQ(target.Analysis->GetDayCount(), 3);
    expectDone();
}

TEST_F(DialogMultiDayAnalysisTest, ARangeThatFailsAsAWholeLeavesTheWindowEmptyAndTheDialogEditing)
{
    // The first file is no log file: named.
    const QStringList days = touchDays(QDate(2008, 5, 1), 3);
    touch(u"2008/05/20080501.csv"_s, "garbage\r\n");
    show();
    analyse(days.front(), days.back());
    EXPECT_EQ(boxes.Errors(),
              QStringList{language.Text(TxtMsgInvalidLogFile) + u"\n\n"_s + QDir::toNativeSeparators(days.front())});
    EXPECT_FALSE(target.Analysis);
    expectEditing();

    // No file holds a record: each is named, then the range as a whole. Once "Illegal State (6)."
    boxes.Shown.clear();
    for (int day = 1; day <= 3; ++day)
        touch(QStringLiteral("2008/05/2008050%1.csv").arg(day), DayFirstHeader + "\r\n");
    // Analyse again in the same dialog, now that all three files hold a header only.
    button("ExecuteBtn")->click();
    QStringList expected;
    for (const QString& day : days)
        expected << language.Text(TxtMsgNoMeasuredValues) + u"\n\n"_s + QDir::toNativeSeparators(day);
    expected << language.Text(TxtMsgRangeWithoutValues);
    EXPECT_EQ(boxes.Errors(), expected);
    EXPECT_FALSE(target.Analysis);
    expectEditing();
}

TEST_F(DialogMultiDayAnalysisTest, YearsOfDailyFilesLoadWhileTheEventLoopRuns)
{
    // 3000 days from 1 January 2001, one file each, in year and month folders.
    const QStringList days = touchDays(QDate(2001, 1, 1), 3000);
    int timerRuns = 0;
    QTimer ticker;
    // A zero-interval timer fires whenever the event loop runs.
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] { ++timerRuns; });
    int timerRunsBeforeLast = 0;
    target.AfterFile = [&](const QString& file) {
        // Counts the timer runs up to the next-to-last file, so a positive count shows that the
        // loop ran during the load itself.
        if (file == QDir(folder.path()).relativeFilePath(days[days.size() - 2]))
            timerRunsBeforeLast = timerRuns;
    };
    show();
    ticker.start();
    analyse(days.front(), days.back());
    EXPECT_TRUE(boxes.Errors().isEmpty());
    ASSERT_TRUE(target.Analysis);
    EXPECT_EQ(target.Analysis->GetDayCount(), 3000);
    EXPECT_EQ(progress()->maximum(), 3000);
    EXPECT_EQ(progress()->value(), 3000);
    EXPECT_GT(timerRunsBeforeLast, 0);
    expectDone();
}

TEST_F(DialogMultiDayAnalysisTest, StartedOnShowTheDialogLoadsAndClosesByItself)
{
    const QStringList days = touchDays(QDate(2008, 5, 1), 3);
    dialog.SetTarget(&target, QString());
    // StartOnShow makes the next open start the load by itself, and the loop below gives it up to
    // ten rounds of events.
    dialog.StartOnShow(days.front(), days.back());
    dialog.open();
    for (int i = 0; i < 10 && dialog.isVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(target.Analysis);
    EXPECT_EQ(target.Analysis->GetDayCount(), 3);

    // Only once: the next show waits for the user.
    target.Calls.clear();
    // Reopened, the dialog waits: the start on show applies only once.
    dialog.open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(target.Calls.isEmpty());
}

} // namespace
