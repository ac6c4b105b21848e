// The spreadsheet command with fake programs that record their arguments: which program is started and how, the
// stored and chosen programs, the messages, the comma copy for English users, bad files and names; and one real
// LibreOffice that reads what the command hands over.
#include "FakePrograms.h"
#include "LogFixtures.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "FakePlatform.h"
#include "IniSettings.h"
#include "Platform.h"
#include "SpreadsheetFile.h"
#include "TextTable.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The sample day that SetUp copies into the logs folder before each test, so a test can delete or
// replace the copy and the sample stays as it is.
const char* const sampleDay = QUELLIX_SAMPLES "/flat/20240615.csv";
// The filter option that every LibreOffice start carries, unless the language is one of the two
// (codes 2 and 7) that get the comma copy and another option.
const QString germanOption = u"--infilter=CSV:59,34,1,1,1/4,1031"_s;

// Members are built in declaration order. So folder exists before path_, cache and fakes call
// path(), and dialogs, boxes and programs exist before platform and settingsDialog refer to them.
class SpreadsheetExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A temporary folder that could not be made would leave every later path empty, so SetUp
        // stops here.
        ASSERT_TRUE(folder.isValid());
        for (const QString& sub : {u"bin"_s, u"records"_s, u"logs"_s, u"work"_s, u"settings"_s})
            ASSERT_TRUE(QDir().mkpath(path(sub)));
        // The tests run from the work folder, so the test at the end of the language cases can
        // check that no copy or leftover lands in the working folder.
        ASSERT_TRUE(QDir::setCurrent(path(u"work"_s)));
        store = std::make_unique<TIniSettings>(path(u"settings"_s), path(u"program/"_s));
        window = std::make_unique<TChildform>(settingsDialog, platform, language);
        window->SetIniSettings(store.get());
        logPath = path(u"logs/20240615.csv"_s);
        // The window loads a copy of the sample and never the sample itself, because the tests
        // overwrite, delete or replace the log file.
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(sampleDay), logPath));
        window->LoadFile(logPath);
    }
    void TearDown() override
    {
        // The window goes first, while the temporary working folder is still current. The store it
        // was given is still alive, because members are destroyed only after TearDown.
        window.reset();
        QDir::setCurrent(savedWorkingFolder);
    }

    QString path(const QString& relative) const { return folder.filePath(relative); }
    /// A fake program at the path, recording under its file name.
    QString install(const QString& relative)
    {
        fakes.Write(path(relative), QFileInfo(relative).fileName());
        return path(relative);
    }
    void setLanguage(std::int8_t code)
    {
        MainSettings settings = store->GetMainSettings();
        settings.Language = code;
        store->SetMainSettings(settings);
    }
    void press() { window->findChild<QPushButton*>(u"ButtonOpenExcel"_s)->click(); }
    // Each box shown: "information" or "error", its caption and its text.
    QStringList shown() const
    {
        QStringList boxesShown;
        // Each line reads "information" or "error", the caption, a space and the text, which is
        // the shape that information() and the expected error lines build.
        for (const TRecordedBoxes::TShown& box : boxes.Shown)
            boxesShown << (box.Icon == TMessageIcon::Information ? u"information "_s : u"error "_s) + box.Caption +
                              u' ' + box.Text;
        return boxesShown;
    }
    // Each file dialog shown: its filter and the folder it opened in.
    QStringList asked() const
    {
        QStringList dialogsShown;
        for (const TRecordedDialogs::TFileDialog& dialog : dialogs.FileDialogs) {
            // The command only ever asks for a program to open, so every recorded dialog must be
            // an open dialog.
            EXPECT_TRUE(dialog.Open);
            dialogsShown << dialog.Filter + u" in "_s + dialog.InitialFolder;
        }
        return dialogsShown;
    }
    QString information() const
    {
        // This is the line shown() gives for the notice that no spreadsheet program was found,
        // which appears just before the file dialog.
        return u"information "_s + language.Text(TxtInformation) + u": "_s + language.Text(TxtMsgExcelNotFound);
    }
    QStringList filesIn(const QString& folderPath) const
    {
        // Hidden files are listed too, so a hidden leftover beside a copy would also fail the
        // "only this file" checks.
        return QDir(folderPath).entryList(QDir::Files | QDir::Hidden);
    }
    /// The program's cache folder, where the copies go.
    QString cacheFolder() const { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }
    /// The copy of the day that the spreadsheet program gets in languages other than English.
    QString copyPath() const { return cacheFolder() + u"/20240615.csv"_s; }

    // This is read while the members are built, before SetUp changes the working folder, so
    // TearDown can go back to it.
    QString savedWorkingFolder = QDir::currentPath();
    QTemporaryDir folder;
    // PATH holds only the test's bin folder, so only installed fakes can be found. Saved() keeps
    // the old PATH for the real LibreOffice test.
    TScopedEnvironment path_{"PATH", path(u"bin"_s)};
    // The cache goes under the temporary folder, so copyPath() and cacheFolder() point there and
    // not into the user's cache.
    TScopedEnvironment cache{"XDG_CACHE_HOME", path(u"cache"_s)};
    TFakePrograms fakes{path(u"records"_s)};
    // The desktop lookup uses root and home under the temporary folder, which is where the flatpak
    // case installs its program.
    TDesktopPrograms desktop{path(u"root"_s), path(u"home"_s)};
    // Started records what was actually started: full paths for programs found or chosen, and the
    // bare name xdg-open for the desktop fallback.
    TRecordingPrograms programs{desktop};
    TLanguage language{RowEnglish};
    TRecordedDialogs dialogs;
    TRecordedBoxes boxes;
    TPlatform platform{dialogs, boxes, programs};
    std::unique_ptr<TIniSettings> store;
    TDialogSettings settingsDialog{platform, language};
    std::unique_ptr<TChildform> window;
    QString logPath;
};

// These cases cover the search order: libreoffice, soffice, localc, then gnumeric, and only then a
// LibreOffice found outside PATH, through the exported flatpak program under home.
TEST_F(SpreadsheetExportTest, TheFirstSpreadsheetProgramFoundOpensTheDay)
{
    struct Case
    {
        const char* what;
        QStringList installed;
        QString started;
        bool libreOffice;
    };
    const QString flatpak = u"home/.local/share/flatpak/exports/bin/org.libreoffice.LibreOffice"_s;
    const Case cases[] = {
        {"LibreOffice first",
         {u"bin/gnumeric"_s, u"bin/localc"_s, u"bin/soffice"_s, u"bin/libreoffice"_s},
         u"bin/libreoffice"_s,
         true},
        {"then soffice", {u"bin/gnumeric"_s, u"bin/localc"_s, u"bin/soffice"_s}, u"bin/soffice"_s, true},
        {"then localc", {u"bin/gnumeric"_s, u"bin/localc"_s}, u"bin/localc"_s, true},
        {"Gnumeric before LibreOffice off PATH", {u"bin/gnumeric"_s, flatpak}, u"bin/gnumeric"_s, false},
        {"LibreOffice off PATH", {flatpak}, flatpak, true},
    };
    // Each case starts from empty bin, home and records folders, so a fake from the case before
    // cannot be found or read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& sub : {u"bin"_s, u"home"_s, u"records"_s})
            ASSERT_TRUE(QDir(path(sub)).removeRecursively() && QDir().mkpath(path(sub)));
        for (const QString& program : c.installed)
            install(program);
        // Started is cleared per case, so each press must start exactly one program, the first one
        // found.
        programs.Started.clear();
        press();
        ASSERT_EQ(programs.Started, QStringList{path(c.started)});
        // The LibreOffice programs get --calc, the filter option and the copy. Gnumeric gets the
        // copy alone.
        EXPECT_EQ(fakes.Arguments(QFileInfo(c.started).fileName()),
                  c.libreOffice ? QStringList({u"--calc"_s, germanOption, copyPath()}) : QStringList{copyPath()});
    }
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(boxes.Errors().isEmpty());
    // A program found by the search is not stored; only a program the user chose is.
    EXPECT_EQ(store->GetExcelPath(), QString());
}

TEST_F(SpreadsheetExportTest, AProgramThatCannotStartIsPassedOver)
{
    // The broken libreoffice comes first in the search. Its failed start is not recorded and shows
    // no message, and the search goes on to soffice.
    TFakePrograms::WriteBroken(path(u"bin/libreoffice"_s));
    const QString soffice = install(u"bin/soffice"_s);
    press();
    EXPECT_EQ(programs.Started, QStringList{soffice});
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(SpreadsheetExportTest, TheChosenProgramIsStoredAndFoundWithoutAskingNextTime)
{
    // The fake lies outside bin, so the search finds nothing and the command has to ask.
    const QString chosen = install(u"elsewhere/mycalc"_s);
    // The recorded dialog answers the next open dialog with this path.
    dialogs.Answers = {chosen};
    press();
    EXPECT_EQ(shown(), QStringList{information()});
    // With no stored program, the dialog offers all files and opens in /usr/bin.
    EXPECT_EQ(asked(), QStringList{language.Text(TxtAllFiles) + u" (*.*)|* in /usr/bin"_s});
    EXPECT_EQ(programs.Started, QStringList{chosen});
    // mycalc is not one of the LibreOffice names, so it gets the copy without --calc or the filter
    // option.
    EXPECT_EQ(fakes.Arguments(u"mycalc"_s), QStringList{copyPath()});
    // A new TIniSettings on the same folder reads back the chosen path, which shows the path was
    // written out and not only held in memory.
    EXPECT_EQ(TIniSettings(path(u"settings"_s), path(u"program/"_s)).GetExcelPath(), chosen);

    // The record is deleted, so the next check sees the arguments of the second press alone.
    ASSERT_TRUE(QFile::remove(path(u"records/mycalc"_s)));
    press();
    // The counts stay at one, so the second press showed no notice and no dialog and started the
    // stored program directly.
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(asked().size(), 1);
    EXPECT_EQ(programs.Started, QStringList({chosen, chosen}));
    EXPECT_EQ(fakes.Arguments(u"mycalc"_s), QStringList{copyPath()});
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(SpreadsheetExportTest, ACancelledChoiceEndsQuietly)
{
    // A stored program that is gone: the dialog opens in its folder.
    for (const QString& stored : {QString(), path(u"gone/calc"_s)}) {
        SCOPED_TRACE(stored.toStdString());
        store->SetExcelPath(stored);
        boxes.Shown.clear();
        dialogs.FileDialogs.clear();
        press();
        EXPECT_EQ(shown(), QStringList{information()});
        EXPECT_EQ(asked(), QStringList{language.Text(TxtAllFiles) + u" (*.*)|* in "_s +
                                       (stored.isEmpty() ? u"/usr/bin"_s : path(u"gone"_s))});
        // A cancelled choice leaves the stored path unchanged, including the stale one.
        EXPECT_EQ(store->GetExcelPath(), stored);
    }
    EXPECT_TRUE(programs.Started.isEmpty());
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(SpreadsheetExportTest, WhenTheChosenProgramCannotStartTheDesktopOpensTheFile)
{
    TFakePrograms::WriteBroken(path(u"elsewhere/broken"_s));
    // There are two answers because the broken choice is never stored, so the second press asks
    // again.
    dialogs.Answers = {path(u"elsewhere/broken"_s), path(u"elsewhere/broken"_s)};
    install(u"bin/xdg-open"_s);
    press();
    // The broken program's failed start is not in Started. Only the desktop opener is, and it gets
    // the copy and not the log file.
    EXPECT_EQ(programs.Started, QStringList{u"xdg-open"_s});
    EXPECT_EQ(fakes.Arguments(u"xdg-open"_s), QStringList{copyPath()});
    EXPECT_EQ(shown(), QStringList{information()});
    EXPECT_EQ(store->GetExcelPath(), QString());

    // Without xdg-open the second press has no fallback left, so an error naming the copy follows
    // the notice and nothing more is started.
    ASSERT_TRUE(QFile::remove(path(u"bin/xdg-open"_s)));
    boxes.Shown.clear();
    press();
    EXPECT_EQ(shown(),
              QStringList({information(), u"error "_s + language.Text(TxtError) + u": "_s +
                                              language.Text(TxtMsgExcelStartFailed) + u"\n\n"_s + copyPath()}));
    EXPECT_EQ(programs.Started.size(), 1);
}

// Once the log file itself was handed over in German, French, Spanish, Italian and Portuguese: saved from the
// spreadsheet program, it no longer loaded.
TEST_F(SpreadsheetExportTest, EveryLanguageGetsACopyFromTheCacheFolderNeverTheLogFile)
{
    // soffice is a LibreOffice name, so every case gets --calc and a filter option, and the
    // expected arguments differ only in option and file.
    install(u"bin/soffice"_s);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logBytes = log.readAll();
    // This guard keeps the test from writing copies into, or deleting them from, the user's real
    // cache.
    ASSERT_TRUE(cacheFolder().startsWith(path(u"cache/"_s)));
    // Languages 2 and 7 get this copy, whose name ends in c, with its bytes turned by CommaCopy.
    // The other languages get a byte-for-byte copy under the log's own name.
    const QString commaCopyPath = cacheFolder() + u"/20240615c.csv"_s;
    struct Case
    {
        std::int8_t language;
        QString file;
        QString option;
    };
    const Case cases[] = {
        {0, copyPath(), germanOption},
        {1, copyPath(), germanOption},
        {3, copyPath(), germanOption},
        {4, copyPath(), germanOption},
        {5, copyPath(), germanOption},
        {6, copyPath(), germanOption},
        {2, commaCopyPath, u"--infilter=CSV:44,34,1,1,1/4,2057"_s},
        {7, commaCopyPath, u"--infilter=CSV:44,34,1,1,1/4,1033"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        setLanguage(c.language);
        // The previous record is removed, so Arguments shows this press only.
        QFile::remove(path(u"records/soffice"_s));
        press();
        const QStringList handedOver = fakes.Arguments(u"soffice"_s);
        EXPECT_EQ(handedOver, QStringList({u"--calc"_s, c.option, c.file}));
        EXPECT_FALSE(handedOver.contains(logPath));
        // The cache must hold exactly this copy. The previous case's copy was removed at the end
        // of its loop, so any other file there came from this press.
        EXPECT_EQ(filesIn(cacheFolder()), QStringList{QFileInfo(c.file).fileName()});
        QFile copy(c.file);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), WantsCommaCopy(c.language) ? CommaCopy(logBytes) : logBytes);
        copy.close();

        // What the spreadsheet program saves stays in the copy: the log file loads as before.
        ASSERT_TRUE(WriteFile(c.file, "\"dd.mm.yy hh:mm\",\"T1\"\n15.06.24 00:00,13.1\n"));
        window->LoadFile(logPath);
        ASSERT_TRUE(log.seek(0));
        EXPECT_EQ(log.readAll(), logBytes);
        // The copy is removed, so the next case's single-file check starts from an empty cache.
        ASSERT_TRUE(QFile::remove(c.file));
    }
    EXPECT_EQ(filesIn(path(u"work"_s)), QStringList()) << "nothing in the working folder";
    // Each case started soffice exactly once.
    EXPECT_EQ(programs.Started.size(), qsizetype(std::size(cases)));
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(SpreadsheetExportTest, ALogFileGoneSinceLoadingIsReportedAndNothingStarts)
{
    install(u"bin/soffice"_s);
    // Language 2 gets the comma copy, so the earlier copy to protect is 20240615c.csv.
    setLanguage(2);
    press();
    const QString copyPath = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/20240615c.csv"_s;
    QFile copy(copyPath);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray earlierCopy = copy.readAll();
    copy.close();

    // Deleted, then replaced by a folder of that name.
    ASSERT_TRUE(QFile::remove(logPath));
    // Both presses, one with the file deleted and one with a folder in its place, must show the
    // open error with the log path. Neither may start a program or touch the copy made by the
    // first press.
    press();
    ASSERT_TRUE(QDir().mkpath(logPath));
    press();
    // Once the bare name, which a range holds in several folders.
    EXPECT_EQ(boxes.Errors(), QStringList(2, language.Text(TxtMsgOpenFileError) + u"\n\n"_s + logPath));
    EXPECT_EQ(programs.Started.size(), 1);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), earlierCopy) << "the earlier copy stays whole";
    EXPECT_EQ(filesIn(QFileInfo(copyPath).absolutePath()), QStringList{u"20240615c.csv"_s});
}

TEST_F(SpreadsheetExportTest, AFileNameAShellWouldReadIsHandedOverAsOneArgument)
{
    // The name starts with a dash and holds spaces, quotes, a semicolon and command substitutions.
    // It must reach the program unchanged and as one argument.
    const QString name = u"-a b 'c' \"d\";e$(touch pwned)`touch pwned`.csv"_s;
    ASSERT_TRUE(QFile::copy(logPath, path(u"logs/"_s) + name));
    // Opened by its name from its own folder, as from a command line.
    ASSERT_TRUE(QDir::setCurrent(path(u"logs"_s)));
    window->LoadFile(name);
    install(u"bin/soffice"_s);
    press();
    // The copy keeps the log's full name inside the cache folder.
    EXPECT_EQ(fakes.Arguments(u"soffice"_s), QStringList({u"--calc"_s, germanOption, cacheFolder() + u'/' + name}));
    EXPECT_FALSE(QFile::exists(path(u"logs/pwned"_s)));
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(SpreadsheetExportTest, InARangeTheShownDayIsHandedOver)
{
    QStringList days;
    for (const QString& name : {u"20240614.csv"_s, u"20240615.csv"_s, u"20240616.csv"_s}) {
        days << path(u"logs/range/"_s + name);
        ASSERT_TRUE(QDir().mkpath(path(u"logs/range"_s)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUELLIX_SAMPLES "/flat/") + name, days.back()));
    }
    // The range spans the three sample days, and the window starts on the first.
    window->LoadLogs(days.front(), days.back(), {});
    install(u"bin/gnumeric"_s);
    // Each press must hand over a copy of the day shown. Jump(true) then moves the window to the
    // next day.
    for (const QString& day : {days[0], days[1], days[2]}) {
        QFile::remove(path(u"records/gnumeric"_s));
        press();
        EXPECT_EQ(fakes.Arguments(u"gnumeric"_s), QStringList{cacheFolder() + u'/' + QFileInfo(day).fileName()});
        window->Model().Jump(true);
    }
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

struct TCell
{
    QString Type;
    QString Value;
};

/// The cells of the first sheet of a flat OpenDocument spreadsheet, row by row: the value type and the value
/// (the number, the date-time or the text).
QList<QList<TCell>> readSheet(const QString& fodsPath)
{
    QFile file(fodsPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fodsPath.toStdString();
    QXmlStreamReader xml(&file);
    QList<QList<TCell>> rows;
    // Reading stops at the first closing table element, so only the first sheet is collected.
    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"table")) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"table-row") {
            rows.append(QList<TCell>());
        } else if (xml.name() == u"table-cell" && !rows.isEmpty()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            TCell cell{attributes.value(u"office:value-type"_s).toString(), {}};
            if (cell.Type == u"float")
                cell.Value = attributes.value(u"office:value"_s).toString();
            else if (cell.Type == u"date")
                cell.Value = attributes.value(u"office:date-value"_s).toString();
            else if (cell.Type == u"string")
                cell.Value = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // toInt gives 0 when the repeat attribute is absent, and max turns that into one cell.
            // The cap of 64 keeps a long repeated run from adding thousands of cells, while the
            // trailing-cell check only needs some of them.
            const int repeated = std::max(1, attributes.value(u"table:number-columns-repeated"_s).toInt());
            for (int i = 0; i < std::min(repeated, 64); ++i)
                rows.back().append(cell);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

TEST_F(SpreadsheetExportTest, LibreOfficeReadsTheHandedOverDayIntoItsColumns)
{
    // The real soffice is looked up in the PATH saved before the fixture replaced it, because the
    // test's bin holds only fakes.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s, path_.Saved().split(u':'));
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing; scripts/test installs libreoffice-calc-nogui";
    // The fake soffice records what the command would hand over. handedOver[1] is the filter
    // option and handedOver[2] is the copy.
    install(u"bin/soffice"_s);
    press();
    const QStringList handedOver = fakes.Arguments(u"soffice"_s);
    ASSERT_EQ(handedOver.size(), 3);

    // One conversion, with a profile and a home of its own: LibreOffice writes both.
    const QString home = path(u"office-home"_s);
    ASSERT_TRUE(QDir().mkpath(home));
    QProcess libreOffice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
    environment.insert(u"PATH"_s, path_.Saved());
    libreOffice.setProcessEnvironment(environment);
    libreOffice.setProcessChannelMode(QProcess::MergedChannels);
    // The conversion uses the same option and copy the command hands over. The output name comes
    // from the copy, which gives converted/20240615.fods.
    libreOffice.start(soffice, {u"-env:UserInstallation="_s + QUrl::fromLocalFile(home + u"/profile"_s).toString(),
                                u"--headless"_s, u"--convert-to"_s, u"fods"_s, u"--outdir"_s, path(u"converted"_s),
                                handedOver[1], handedOver[2]});
    // The wait is 180000 ms, three minutes, for a cold LibreOffice start.
    ASSERT_TRUE(libreOffice.waitForFinished(180000)) << "LibreOffice did not finish";
    const QList<QList<TCell>> sheet = readSheet(path(u"converted/20240615.fods"_s));
    // An empty sheet prints LibreOffice's output. The channels were merged, so both streams
    // appear.
    ASSERT_FALSE(sheet.isEmpty()) << libreOffice.readAll().toStdString();

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    ASSERT_EQ(sheet.size(), lines.size());
    const QLocale german(QLocale::German);
    for (qsizetype row = 0; row < lines.size(); ++row) {
        SCOPED_TRACE("line " + std::to_string(row + 1));
        // The log's fields are separated by semicolons and read as Latin-1, matching the "in its
        // encoding" check of the header row.
        const QList<QByteArray> fields = lines[row].trimmed().split(';');
        const QList<TCell>& cells = sheet[row];
        ASSERT_GE(cells.size(), fields.size());
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const QString field = QString::fromLatin1(fields[column]);
            const TCell& cell = cells[column];
            if (row == 0) {
                EXPECT_EQ(cell.Value, field) << "header text in its encoding";
            } else if (column == 0) {
                ASSERT_EQ(cell.Type, u"date");
                // A date cell with only ten characters holds a bare date such as 2024-06-15, so
                // midnight is added for it to parse and compare with the log's time.
                const QString value = cell.Value.size() == 10 ? cell.Value + u"T00:00:00"_s : cell.Value;
                EXPECT_EQ(QDateTime::fromString(value, Qt::ISODate),
                          QDateTime::fromString(field, u"dd.MM.yyyy hh:mm"_s));
            } else if (field.isEmpty()) {
                EXPECT_EQ(cell.Type, QString());
            } else {
                ASSERT_EQ(cell.Type, u"float") << field.toStdString();
                // The log writes decimal commas, so the field is parsed with the German locale.
                // For example, "13,1" must equal the cell's 13.1.
                EXPECT_EQ(cell.Value.toDouble(), german.toDouble(field));
            }
        }
        for (qsizetype column = fields.size(); column < cells.size(); ++column)
            EXPECT_EQ(cells[column].Type, QString()) << "nothing right of the last column";
    }
}

} // namespace
