// Names that are not UTF-8 in the dialogs: the file dialog keeps them as the system's bytes, so that a folder named in
// Latin-1 can be entered and its files chosen, opening and saving; messages show them as a person reads them.
#include "CommonDialogs.h"
#include "DialogAnswers.h"
#include "MessageBoxes.h"
#include "SystemPath.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString LogFilter = u"Log files (*.csv)|*.csv|All files (*.*)|*"_s;

QStringList shownNames(QDialog& dialog)
{
    const auto* entries = dialog.findChild<QTreeWidget*>(u"treeView"_s);
    QStringList names;
    for (int i = 0; i < entries->topLevelItemCount(); ++i)
        names << entries->topLevelItem(i)->text(0);
    return names;
}

// Keys go where the user's would, to the focus, once the dialog is the active window.
void activate(QDialog& dialog)
{
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Chooses the entry as the user does, with the keyboard in the list.
void chooseEntry(QDialog& dialog, const QString& shownName)
{
    activate(dialog);
    auto* entries = dialog.findChild<QTreeWidget*>(u"treeView"_s);
    const QList<QTreeWidgetItem*> found = entries->findItems(shownName, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << qPrintable(shownName);
    entries->setFocus();
    entries->setCurrentItem(found.front());
}

QString shownFolder(QDialog& dialog)
{
    return dialog.findChild<QComboBox*>(u"lookInCombo"_s)->currentText();
}

class FileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = QFile::encodeName(folder.path());
        for (const char* name : {"caf\xe9", "b"})
            ASSERT_EQ(::mkdir(bytesAt(name).constData(), 0700), 0);
        for (const char* name : {"caf\xe9/20240615.csv", "20240110.csv", "20240102.csv", "notes.txt", ".hidden.csv"})
            writeFile(name);
        owner.show();
    }

    QByteArray bytesAt(const char* relative) const { return base + '/' + relative; }
    QString at(const char* relative) const { return PathFromSystem(bytesAt(relative)); }

    void writeFile(const char* relative) const
    {
        const int descriptor = ::open(bytesAt(relative).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(descriptor, 0);
        ::close(descriptor);
    }

    TTemporaryFolder folder;
    QByteArray base;
    TQtCommonDialogs dialogs;
    QWidget owner;
};

// Decoded by Qt, the folder's name came back as other bytes: it was listed but could not be entered.
TEST_F(FileDialogTest, OpeningEntersAFolderNamedInLatin1AndChoosesAFileInIt)
{
    QString path;
    bool chosen = false;
    AnswerDialogsDuring(
        "the open dialog",
        [&] { chosen = dialogs.ShowFileDialog(path, &owner, LogFilter, at(""), u"CSV"_s, true, QLocale()); },
        [&](QDialog& dialog) {
            // Folders first, then the files of the type chosen, in the order of their numbers; hidden ones left out.
            EXPECT_EQ(shownNames(dialog), (QStringList{u"b"_s, u"café"_s, u"20240102.csv"_s, u"20240110.csv"_s}));
            dialog.findChild<QComboBox*>(u"fileTypeCombo"_s)->setCurrentIndex(1);
            EXPECT_TRUE(shownNames(dialog).contains(u"notes.txt"_s));

            chooseEntry(dialog, u"café"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(shownFolder(dialog), DisplayPath(at("caf\xe9")));
            EXPECT_EQ(shownNames(dialog), QStringList{u"20240615.csv"_s});
            dialog.findChild<QToolButton*>(u"toParentButton"_s)->click();
            EXPECT_EQ(shownFolder(dialog), folder.path());
            dialog.findChild<QToolButton*>(u"backButton"_s)->click();
            EXPECT_EQ(shownFolder(dialog), DisplayPath(at("caf\xe9")));

            chooseEntry(dialog, u"20240615.csv"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(PathToSystem(path), bytesAt("caf\xe9/20240615.csv"));
}

// Names are typed as they are shown; a name that names nothing is told and the dialog stays.
TEST_F(FileDialogTest, ATypedNameGoesWhereItsShownNameLeadsOrIsToldToNameNothing)
{
    QString path;
    AnswerDialogsDuring(
        "the open dialog", [&] { dialogs.ShowFileDialog(path, &owner, LogFilter, at(""), u"CSV"_s, true, QLocale()); },
        [&](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
            name->setText(u"20990101.csv"_s);
            const QList<TShownDialog> told =
                AnswerDialogsDuring("the box on a missing file", [&] { QTest::keyClick(name, Qt::Key_Return); });
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].text.contains(at("20990101.csv"))) << qPrintable(told[0].text);
            EXPECT_TRUE(dialog.isVisible());

            name->setText(u"café"_s);
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_EQ(shownFolder(dialog), DisplayPath(at("caf\xe9")));
            EXPECT_TRUE(name->text().isEmpty());
            name->setText(u"../café/20240615.csv"_s);
            QTest::keyClick(name, Qt::Key_Return);
        });
    EXPECT_EQ(PathToSystem(path), bytesAt("caf\xe9/20240615.csv"));
}

TEST_F(FileDialogTest, SavingInAFolderNamedInLatin1AsksBeforeReplacingAFile)
{
    writeFile("caf\xe9/Chart.bmp");
    QString path = at("caf\xe9/Chart.bmp");
    bool chosen = false;
    AnswerDialogsDuring(
        "the save dialog",
        [&] {
            chosen =
                dialogs.ShowFileDialog(path, &owner, u"Pictures|*.bmp|"_s, QString(), u"*.bmp"_s, false, QLocale());
        },
        [&](QDialog& dialog) {
            EXPECT_EQ(shownFolder(dialog), DisplayPath(at("caf\xe9")));
            auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
            EXPECT_EQ(name->text(), u"Chart.bmp"_s);
            for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
                const QList<TShownDialog> asked = AnswerDialogsDuring(
                    "the question whether to replace", [&] { QTest::keyClick(name, Qt::Key_Return); },
                    [&](QDialog& box) { qobject_cast<QMessageBox*>(&box)->button(answer)->click(); });
                ASSERT_EQ(asked.size(), 1);
                EXPECT_TRUE(asked[0].text.startsWith(DisplayPath(at("caf\xe9/Chart.bmp")) + u" already exists"_s))
                    << qPrintable(asked[0].text);
                EXPECT_EQ(dialog.isVisible(), answer == QMessageBox::No);
            }
        });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(PathToSystem(path), bytesAt("caf\xe9/Chart.bmp"));
}

TEST_F(FileDialogTest, ANewFolderIsNamedInTheListAndSavedInto)
{
    QString path = u"chart"_s;
    AnswerDialogsDuring(
        "the save dialog",
        [&] { dialogs.ShowFileDialog(path, &owner, u"Pictures|*.bmp|"_s, at(""), u"*.bmp"_s, false, QLocale()); },
        [&](QDialog& dialog) {
            activate(dialog);
            dialog.findChild<QToolButton*>(u"newFolderButton"_s)->click();
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), u"New Folder"_s);
            editor->setText(u"Jahr 2024"_s);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the list takes what was typed once the key is handled
            EXPECT_TRUE(IsFolder(at("Jahr 2024")));
            EXPECT_FALSE(PathExists(at("New Folder")));

            chooseEntry(dialog, u"Jahr 2024"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(shownFolder(dialog), DisplayPath(at("Jahr 2024")));
            // The name proposed stays while the user moves between folders.
            QTest::keyClick(dialog.findChild<QLineEdit*>(u"fileNameEdit"_s), Qt::Key_Return);
        });
    EXPECT_EQ(path, at("Jahr 2024/chart.bmp"));
}

// Shown as they were held, the odd bytes came out as boxes.
TEST_F(FileDialogTest, AMessageShowsAFolderNamedInLatin1AsItReads)
{
    TQtMessageBoxes boxes;
    const QList<TShownDialog> shown = AnswerDialogsDuring("the error box", [&] {
        boxes.ShowMessage(&owner, u"Error:"_s, u"Error opening the file.\n\n"_s + at("caf\xe9/20240615.csv"),
                          TMessageIcon::Error);
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, u"Error opening the file.\n\n"_s + folder.path() + u"/café/20240615.csv"_s);
}

} // namespace
