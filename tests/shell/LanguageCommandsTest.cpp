// The language commands, the stored language at start-up and the relabelling of the windows.
#include "IniSettings.h"
#include "MainForm.h"
#include "Platform.h"
#include "ShellTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Object names of the seven language commands, in the order checkedLanguages reports them.
const QStringList LanguageActions = {
    u"ActionLanguageGerman"_s,  u"ActionLanguageEnglish"_s,    u"ActionLanguageFrench"_s,  u"ActionLanguageSpanish"_s,
    u"ActionLanguageItalian"_s, u"ActionLanguagePortuguese"_s, u"ActionLanguageAmerican"_s};

// Each test gets a fresh temporary folder that XDG_CONFIG_HOME points at, so the tests can seed
// and read the INI file at iniPath without reaching any other settings.
class LanguageTest : public ::testing::Test
{
protected:
    // If the temporary folder cannot be made, the test stops before any file is written.
    void SetUp() override { ASSERT_TRUE(base.isValid()); }

    QString iniPath() const { return base.filePath(u"Varno/Quellix.ini"_s); }

    // Makes the parent folder first, since QFile does not create missing folders. The file is
    // closed when it goes out of scope.
    void writeIni(const QByteArray& content) const
    {
        ASSERT_TRUE(QDir(base.path()).mkpath(u"Varno"_s));
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // An absent or unreadable file reads as empty, which lets a test compare the bytes before and
    // after a command.
    QByteArray readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads the main settings back through TIniSettings at the same base folder the test wrote to.
    MainSettings storedMainSettings() const { return TIniSettings(base.path(), u"/program/"_s).GetMainSettings(); }

    // A missing action is recorded as a failure that names it.
    static QAction* action(const TMainform& mainform, const QString& name)
    {
        auto* found = mainform.findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Lists the checked language commands; after any switch exactly one is expected.
    static QStringList checkedLanguages(const TMainform& mainform)
    {
        QStringList checked;
        for (const QString& name : LanguageActions) {
            if (action(mainform, name)->isChecked())
                checked.append(name);
        }
        return checked;
    }

    // Samples menu titles and command texts against the fixture's language. The help menu's title
    // is fixed and must not follow the row.
    void expectCaptionsOfCurrentRow(const TMainform& mainform) const
    {
        EXPECT_EQ(mainform.findChild<QMenu*>(u"MenuFile"_s)->title(), language.Text(TxtFile));
        EXPECT_EQ(mainform.findChild<QMenu*>(u"MenuEdit"_s)->title(), language.Text(TxtEdit));
        EXPECT_EQ(mainform.findChild<QMenu*>(u"MenuWindow"_s)->title(), language.Text(TxtWindow));
        EXPECT_EQ(action(mainform, u"ActionOpen"_s)->text(), language.Text(TxtOpen));
        EXPECT_EQ(action(mainform, u"ActionTileHorizontal"_s)->text(), language.Text(TxtTileHorizontal));
        EXPECT_EQ(action(mainform, u"ActionAbout"_s)->text(), language.Text(TxtInfo));
        EXPECT_EQ(mainform.findChild<QMenu*>(u"MenuHelp"_s)->title(), u"&?"_s);
    }

    // The form takes ownership of the window; the raw pointer is kept to read the fake's counters.
    static TFakeAnalysisWindow* addWindow(TMainform& mainform)
    {
        auto window = std::make_unique<TFakeAnalysisWindow>();
        TFakeAnalysisWindow* added = window.get();
        mainform.AddAnalysisWindow(std::move(window))->show();
        return added;
    }

    QTemporaryDir base;
    TLanguage language;
    TDesktopPlatform platform;
    // Declared after base, because members are built in order of declaration and base's path must
    // exist before it is put into the environment.
    TScopedEnvironment configHome{"XDG_CONFIG_HOME", QFile::encodeName(base.path())};
};

TEST_F(LanguageTest, EachLanguageCommandSwitchesTheRowRelabelsEveryWindowAndStoresItsCode)
{
    struct Case
    {
        QString action;
        TTextRow row;
        int code;
        QString qtYes; ///< Qt's own word on a message box's Yes button
    };
    // German last: it is checked at the start, so choosing it first would change nothing.
    const Case cases[] = {
        {u"ActionLanguageEnglish"_s, RowEnglish, 2, u"&Yes"_s},
        {u"ActionLanguageFrench"_s, RowFrench, 3, u"&Oui"_s},
        {u"ActionLanguageSpanish"_s, RowSpanish, 4, u"&Sí"_s},
        {u"ActionLanguageItalian"_s, RowItalian, 5, u"&Sì"_s},
        {u"ActionLanguagePortuguese"_s, RowPortuguese, 6, u"&Sim"_s},
        {u"ActionLanguageAmerican"_s, RowEnglish, 7, u"&Yes"_s},
        {u"ActionLanguageGerman"_s, RowGerman, 1, u"&Ja"_s},
    };
    // LastUsedDir is seeded so that each store can be shown to keep the other keys of the section.
    writeIni("[Main]\nLastUsedDir=/logs/2024/\n");
    TMainform mainform(platform, language);
    TFakeAnalysisWindow* first = addWindow(mainform);
    TFakeAnalysisWindow* second = addWindow(mainform);
    // The American command gives the same row as English but stores code 7 instead of 2, so only
    // the stored code tells them apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action.toStdString());
        const int relabelsBefore = first->captionUpdates;
        action(mainform, c.action)->trigger();

        EXPECT_EQ(language.Row(), c.row);
        EXPECT_EQ(checkedLanguages(mainform), QStringList{c.action});
        expectCaptionsOfCurrentRow(mainform);
        // Each switch relabels each window exactly once, and both windows move together.
        EXPECT_EQ(first->captionUpdates, relabelsBefore + 1);
        EXPECT_EQ(second->captionUpdates, first->captionUpdates);
        const MainSettings stored = storedMainSettings();
        EXPECT_EQ(stored.Language, c.code);
        EXPECT_EQ(stored.LastUsedDir, u"/logs/2024/"_s);
        // The Yes word comes from Qt's own texts, so this shows that the switch also changes the
        // language of Qt's standard buttons. American and English both give &Yes.
        const QMessageBox question(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), c.qtYes);
    }
}

TEST_F(LanguageTest, ChoosingTheCheckedLanguageWritesAndRelabelsNothing)
{
    TMainform mainform(platform, language);
    TFakeAnalysisWindow* window = addWindow(mainform);
    // German is checked from the start, so this trigger must neither relabel nor create the INI
    // file.
    action(mainform, u"ActionLanguageGerman"_s)->trigger();
    EXPECT_EQ(window->captionUpdates, 0);
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_EQ(checkedLanguages(mainform), QStringList{u"ActionLanguageGerman"_s});

    action(mainform, u"ActionLanguageAmerican"_s)->trigger();
    const QByteArray written = readIni();
    // Triggering the command that is already checked must leave the file byte for byte as the
    // first trigger wrote it.
    action(mainform, u"ActionLanguageAmerican"_s)->trigger();
    EXPECT_EQ(window->captionUpdates, 1);
    EXPECT_EQ(readIni(), written);
    EXPECT_EQ(checkedLanguages(mainform), QStringList{u"ActionLanguageAmerican"_s});
}

TEST_F(LanguageTest, ApplyStoredLanguageChecksTheStoredCommandAndWritesNothing)
{
    struct Case
    {
        int code;
        QString action;
        TTextRow row;
    };
    const Case cases[] = {
        {0, u"ActionLanguageGerman"_s, RowGerman},         {1, u"ActionLanguageGerman"_s, RowGerman},
        {2, u"ActionLanguageEnglish"_s, RowEnglish},       {3, u"ActionLanguageFrench"_s, RowFrench},
        {4, u"ActionLanguageSpanish"_s, RowSpanish},       {5, u"ActionLanguageItalian"_s, RowItalian},
        {6, u"ActionLanguagePortuguese"_s, RowPortuguese}, {7, u"ActionLanguageAmerican"_s, RowEnglish},
    };
    // Code 0 falls back to German, the same as 1. Each row starts from Portuguese so that applying
    // the stored language is always a real change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QByteArray content = "[Main]\nLanguage=" + QByteArray::number(c.code) + "\n";
        writeIni(content);
        language.SetRow(RowPortuguese);
        TMainform mainform(platform, language);
        TFakeAnalysisWindow* window = addWindow(mainform);
        mainform.ApplyStoredLanguage();

        EXPECT_EQ(language.Row(), c.row);
        EXPECT_EQ(checkedLanguages(mainform), QStringList{c.action});
        expectCaptionsOfCurrentRow(mainform);
        // Applying the stored language relabels the window once.
        EXPECT_EQ(window->captionUpdates, 1);
        // The stored file is only read, never rewritten.
        EXPECT_EQ(readIni(), content);
    }
}

TEST_F(LanguageTest, FirstActivationAppliesTheStoredLanguageOnce)
{
    writeIni("[Main]\nLanguage=3\n");
    TMainform mainform(platform, language);
    // Building the form alone leaves the row German; the stored French arrives only with the first
    // activation.
    EXPECT_EQ(language.Row(), RowGerman);

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&mainform, &activate);
    EXPECT_EQ(language.Row(), RowFrench);
    EXPECT_EQ(checkedLanguages(mainform), QStringList{u"ActionLanguageFrench"_s});

    // Coming back from another program must not apply the stored language again.
    action(mainform, u"ActionLanguageSpanish"_s)->trigger();
    // The file now says Italian (5), and the second activation must ignore it, leaving the Spanish
    // chosen by hand.
    writeIni("[Main]\nLanguage=5\n");
    QCoreApplication::sendEvent(&mainform, &activate);
    EXPECT_EQ(language.Row(), RowSpanish);
}

TEST_F(LanguageTest, FailedStoreIsShownInTheNewLanguageWhichStaysCurrent)
{
    TMainform mainform(platform, language);
    // A folder where the INI file should be: the store cannot write it.
    ASSERT_TRUE(QDir(base.path()).mkpath(u"Varno/Quellix.ini"_s));

    // Through an event, as from the keyboard or the menu, so that the application's display catches the error.
    QShortcutEvent shortcut(QKeySequence(), 0);
    const QList<TShownDialog> shown = AnswerDialogsDuring(
        "the error box", [&] { QCoreApplication::sendEvent(action(mainform, u"ActionLanguageFrench"_s), &shortcut); });

    // Exactly one error box, titled and worded in French, because the row had already switched
    // when the store failed.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, GetTextOfRow(RowFrench, TxtError));
    EXPECT_EQ(shown[0].text, GetTextOfRow(RowFrench, TxtMsgIniAccessFailed));
    // The failed write does not undo the switch, the check mark, or the captions.
    EXPECT_EQ(language.Row(), RowFrench);
    EXPECT_EQ(checkedLanguages(mainform), QStringList{u"ActionLanguageFrench"_s});
    expectCaptionsOfCurrentRow(mainform);
}

} // namespace
