// The files a spreadsheet program is handed: the comma copy, its name and place, LibreOffice's import option and
// the arguments of the programs.
#include "LogFixtures.h"

#include "Error.h"
#include "SpreadsheetFile.h"
#include "TextTable.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Reads a file from the folder named by QUELLIX_SAMPLES. A file that cannot be opened counts as a
// non-fatal failure that names the file, and the test carries on with whatever readAll returns.
QByteArray readSample(const char* name)
{
    QFile file(QStringLiteral(QUELLIX_SAMPLES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

/// The fields of one line of a comma-separated file, quotes taken off.
QList<QByteArray> commaFields(const QByteArray& line)
{
    // The list starts with one empty field, so a line without commas gives one field and an empty
    // line gives one empty field. Inside quotes, two quotes in a row give one quote and a comma
    // stays in the field. For example, """q""" turns quoting on, adds ", adds q, adds " and turns
    // quoting off, which gives "q".
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.append(QByteArray());
        else
            fields.back() += c;
    }
    return fields;
}

// Every line of the copy must end in CR, and so must every line of the log, since chopped(1) drops
// that byte. Row 0 is the header and is compared as text, and empty fields stay empty. Every other
// value is read from the log with German decimal commas and from the copy with decimal points, and
// the two must be exactly equal.
TEST(CommaCopyTest, TheCopyOfASampleDayHoldsEveryValueInItsColumn)
{
    const QByteArray log = readSample("flat/20240615.csv");
    const QList<QByteArray> logLines = log.split('\n');
    const QList<QByteArray> copyLines = CommaCopy(log).split('\n');
    // Splitting on LF leaves an empty last piece on both sides, and the copy also writes an empty
    // CR LF line after the log's final line break, so it has one line more.
    ASSERT_EQ(copyLines.size(), logLines.size() + 1);
    EXPECT_EQ(copyLines.value(copyLines.size() - 2), "\r") << "the empty line after the final line break";
    EXPECT_EQ(copyLines.back(), "");

    const QLocale german(QLocale::German);
    int values = 0;
    // The last piece of the log, the empty one after the final LF, is skipped by stopping one
    // short.
    for (qsizetype row = 0; row + 1 < logLines.size(); ++row) {
        SCOPED_TRACE("line " + std::to_string(row + 1));
        ASSERT_TRUE(copyLines[row].endsWith('\r'));
        const QList<QByteArray> logFields = logLines[row].chopped(1).split(';');
        const QList<QByteArray> copyFields = commaFields(copyLines[row].chopped(1));
        ASSERT_EQ(copyFields.size(), 14);
        ASSERT_EQ(copyFields.size(), logFields.size());
        EXPECT_EQ(copyFields[0], logFields[0]) << "header field or timestamp";
        for (qsizetype column = 1; column < logFields.size(); ++column) {
            if (row == 0 || logFields[column].isEmpty()) {
                EXPECT_EQ(copyFields[column], logFields[column]);
                continue;
            }
            bool logOk = false;
            bool copyOk = false;
            const double logValue = german.toDouble(QString::fromLatin1(logFields[column]), &logOk);
            const double copyValue = copyFields[column].toDouble(&copyOk);
            ASSERT_TRUE(logOk && copyOk) << logFields[column].constData() << " " << copyFields[column].constData();
            EXPECT_EQ(copyValue, logValue);
            ++values;
        }
    }
    // With ten values a record, 1440 records are counted, which is one record a minute for the
    // day.
    EXPECT_EQ(values, 1440 * 10) << "every record has ten values: T1 to T4, flow, power and four outputs";
}

TEST(CommaCopyTest, LinesAndFields)
{
    struct Case
    {
        const char* what;
        QByteArray log;
        QByteArray copy;
    };
    // The line holds 300 fields of 1,5 followed by Err, and the copy must hold all 300 as 1.5, so
    // no length cuts it short.
    const QByteArray longLine = QByteArray("1,5;").repeated(300) + "Err";
    // A comma between digits becomes a point, as +7,25 becomes +7.25. A field that would still
    // hold a comma, such as ,5 or 5, or 1,2,3, is quoted whole, with its own quotes doubled. Each
    // line of the copy ends in CR LF, whatever ended it in the log.
    const Case cases[] = {
        {"fields", "15.06.2024 00:00;23,5;-0,5;+7,25;;Err;100;0,0",
         "15.06.2024 00:00,23.5,-0.5,+7.25,,Err,100,0.0\r\n"},
        {"other commas stay inside their field", "T1[a,b];\"q\";1,2,3;,5;5,;x,1",
         "\"T1[a,b]\",\"\"\"q\"\"\",\"1,2,3\",\",5\",\"5,\",\"x,1\"\r\n"},
        {"bytes of both encodings untouched",
         "T1[\xB0"
         "C];T2[\xC2\xB0"
         "C]",
         "T1[\xB0"
         "C],T2[\xC2\xB0"
         "C]\r\n"},
        {"a long line stays whole", longLine, QByteArray("1.5,").repeated(300) + "Err\r\n"},
        {"CR LF, LF and CR end lines", "a;1\r\nb;2\nc;3\rd;4", "a,1\r\nb,2\r\nc,3\r\nd,4\r\n"},
        {"a final line break gives an empty last line", "a;1\r\n", "a,1\r\n\r\n"},
        {"empty lines stay", "a\r\n\r\nb", "a\r\n\r\nb\r\n"},
        {"an empty file gives an empty copy", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CommaCopy(c.log), c.copy);
    }
}

TEST(CommaCopyTest, NameFromTheLogFilesName)
{
    // The copy's name is the log's base name with c.csv after it, whatever the case of the
    // extension. The base name keeps at most its last eight characters, so messung-juni (twelve)
    // becomes ung-juni and day stays whole.
    const std::pair<QString, QString> cases[] = {
        {u"/logs/2024/06/20240615.csv"_s, u"20240615c.csv"_s},
        {u"20240615.CSV"_s, u"20240615c.csv"_s},
        {u"/logs/day.csv"_s, u"dayc.csv"_s},
        {u"/a/b.csv"_s, u"bc.csv"_s},
        {u"/logs/messung-juni.csv"_s, u"ung-junic.csv"_s},
    };
    for (const auto& [log, copy] : cases)
        EXPECT_EQ(CommaCopyName(log), copy) << log.toStdString();
}

class WriteCopyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QStringList filesIn(const QString& path) const
    {
        // Hidden entries are listed too, so a leftover temporary file would show in the
        // comparisons.
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir folder;
};

TEST_F(WriteCopyTest, EveryLanguageGetsACopyInItsFolderThatReplacesAnEarlierOne)
{
    const QString cache = folder.filePath(u"cache/quellix"_s);
    struct Case
    {
        std::int8_t language;
        QByteArray log;
        QString name;
        QByteArray copy;
    };
    // Languages 2 and 7 get the comma copy under the c name. Languages 1, 0 and 3 get the log's
    // bytes unchanged under the log's own name. The cache folder does not exist before the first
    // write. Each write replaces the copy before it, so only two files remain at the end.
    const Case cases[] = {
        {2, "a;1,5\r\n", u"20240615c.csv"_s, "a,1.5\r\n\r\n"},
        {7, "b;2", u"20240615c.csv"_s, "b,2\r\n"},
        // The bytes as they are, line breaks and all.
        {1, "a;1,5\r\n", u"20240615.csv"_s, "a;1,5\r\n"},
        {0, "b;2\n\xB0", u"20240615.csv"_s, "b;2\n\xB0"},
        {3, "", u"20240615.csv"_s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        const QString copyPath = cache + u'/' + c.name;
        EXPECT_EQ(WriteSpreadsheetCopy(u"/logs/20240615.csv"_s, c.log, c.language, cache), copyPath);
        QFile copy(copyPath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.copy);
    }
    EXPECT_EQ(filesIn(cache), (QStringList{u"20240615.csv"_s, u"20240615c.csv"_s}));
}

// The error text is the open-file message, a blank line and the path the copy would have had. The
// file in the blocked place must keep its content, the folder in the occupied place must stay
// empty, and no relative folder may appear in the working folder.
TEST_F(WriteCopyTest, ACopyThatCannotBeCreatedIsReportedWithItsPath)
{
    // A file where the folder should be, a folder where the copy should be, and a relative folder, which would put
    // the copy beside the log file.
    const QString blocked = folder.filePath(u"blocked"_s);
    ASSERT_TRUE(WriteFile(blocked, "keep"));
    const QString occupied = folder.filePath(u"occupied"_s);
    ASSERT_TRUE(QDir().mkpath(occupied + u"/20240615c.csv"_s));
    for (const QString& cache : {blocked, occupied, u"relative"_s}) {
        SCOPED_TRACE(cache.toStdString());
        EXPECT_EQ(ErrorOf([&] { WriteSpreadsheetCopy(u"/logs/20240615.csv"_s, "a;1", 2, cache); }),
                  EnglishText(TxtMsgOpenFileError) + u"\n\n"_s + cache + u"/20240615c.csv"_s);
    }
    QFile kept(blocked);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    EXPECT_EQ(filesIn(occupied), QStringList{u"20240615c.csv"_s}) << "no half-written copy left behind";
    EXPECT_EQ(filesIn(occupied + u"/20240615c.csv"_s), QStringList());
    EXPECT_FALSE(QFileInfo::exists(u"relative"_s));
}

// Once reported as an error of opening the file.
TEST_F(WriteCopyTest, AWriteThatFailsHalfwayIsReportedAndLeavesTheEarlierCopyWhole)
{
    // First a small copy is written. Then, with files limited to 4 KiB, the full sample day is
    // written over it. Ignoring SIGXFSZ makes an oversized write fail rather than end the process.
    // The earlier small copy must survive whole, and no third file may be left in the cache.
    const QString cache = folder.filePath(u"cache"_s);
    const QByteArray day = readSample("flat/20240615.csv");
    for (const std::int8_t language : {std::int8_t(2), std::int8_t(1)}) {
        SCOPED_TRACE("language " + std::to_string(language));
        const QString copyPath = WriteSpreadsheetCopy(u"/logs/20240615.csv"_s, "a;1", language, cache);
        {
            // Files may grow to 4 KiB only, as on a disk that fills up during the write.
            const auto ignoreSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
            // The old limits are kept, so they can be restored before any check runs.
            const rlimit saved = limit;
            limit.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            const QString error = ErrorOf([&] { WriteSpreadsheetCopy(u"/logs/20240615.csv"_s, day, language, cache); });
            // The limit and the signal handler are restored before the check, so a failure there
            // does not leave the rest of the test run under the limit.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, ignoreSignal);
            EXPECT_EQ(error, EnglishText(TxtMsgWriteFailed) + u"\n\n"_s + copyPath);
        }
        QFile copy(copyPath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), WantsCommaCopy(language) ? "a,1\r\n" : "a;1");
    }
    EXPECT_EQ(filesIn(cache), (QStringList{u"20240615.csv"_s, u"20240615c.csv"_s}));
}

TEST(LibreOfficeImportOptionTest, SeparatorCharacterSetTimestampOrderAndLanguage)
{
    const QByteArray dayFirst = "dd.mm.yy hh:mm;T1[\xB0"
                                "C]\r\n15.06.2024 00:00;13,1\r\n";
    const QByteArray dayFirstUtf8 = "dd.mm.yy hh:mm;T1[\xC2\xB0"
                                    "C]\r\n15.06.2024 00:00;13,1\r\n";
    const QByteArray yearFirst = "DATE & TIME;T1\n\n2024-06-15 00:00;13,1\n";
    const QByteArray withByteOrderMark = "\xEF\xBB\xBF"
                                         "DATE & TIME;T1\r2024-06-15 00:00;13,1";
    struct Case
    {
        QByteArray log;
        std::int8_t language;
        QString option;
    };
    // The first field is 44 for languages 2 and 7, which get a comma copy, and 59 for the others.
    // The third field is 76 except for dayFirst, whose header holds a byte that is not valid UTF-8
    // on its own. 1/4 goes with day-first timestamps and 1/5 with year-first ones. The last field
    // is 1031 for languages 0, 1, 3 and 6, 2057 for 2 and 1033 for 7.
    const Case cases[] = {
        {dayFirst, 1, u"--infilter=CSV:59,34,1,1,1/4,1031"_s},
        {dayFirst, 0, u"--infilter=CSV:59,34,1,1,1/4,1031"_s},
        {dayFirst, 3, u"--infilter=CSV:59,34,1,1,1/4,1031"_s},
        {dayFirst, 2, u"--infilter=CSV:44,34,1,1,1/4,2057"_s},
        {dayFirst, 7, u"--infilter=CSV:44,34,1,1,1/4,1033"_s},
        {dayFirstUtf8, 1, u"--infilter=CSV:59,34,76,1,1/4,1031"_s},
        {yearFirst, 6, u"--infilter=CSV:59,34,76,1,1/5,1031"_s},
        {withByteOrderMark, 7, u"--infilter=CSV:44,34,76,1,1/5,1033"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log.toStdString() + " language " + std::to_string(c.language));
        EXPECT_EQ(LibreOfficeImportOption(c.log, c.language), c.option);
    }
}

TEST(SpreadsheetArgumentsTest, LibreOfficeGetsCalcAndTheImportOption)
{
    const QString option = u"--infilter=CSV:59,34,1,1,1/4,1031"_s;
    const QString file = u"/logs/20240615.csv"_s;
    const QStringList libreOffice = {u"--calc"_s, option, file};
    // The program's own file name decides, not its folders. For that reason xdg-open inside a
    // libreoffice folder gets only the file, while soffice, localc and the flatpak and snap
    // launchers get --calc and the option before the file.
    const std::pair<QString, QStringList> cases[] = {
        {u"/usr/bin/libreoffice"_s, libreOffice},
        {u"soffice"_s, libreOffice},
        {u"/usr/bin/localc"_s, libreOffice},
        {u"/opt/libreoffice24.8/program/soffice"_s, libreOffice},
        {u"/var/lib/flatpak/exports/bin/org.libreoffice.LibreOffice"_s, libreOffice},
        {u"/snap/bin/libreoffice"_s, libreOffice},
        {u"/usr/bin/gnumeric"_s, {file}},
        {u"/home/me/bin/onlyoffice"_s, {file}},
        {u"/opt/libreoffice/calc-helper/xdg-open"_s, {file}},
    };
    for (const auto& [program, arguments] : cases)
        EXPECT_EQ(SpreadsheetArguments(program, option, file), arguments) << program.toStdString();
}

} // namespace
