/*
 * Tests the report tool in two ways. In process, LoadReportAnalysis loads one day file or a range
 * of them into a TReportAnalysis, and FormatReport renders it as JSON, CSV or a table. As a
 * program, the QUELLIX_REPORT binary is started through QProcess, and its exit code, standard
 * output and standard error are checked. The ReportTest fixture owns a temporary folder where each
 * test writes its day files, either from the LogFixtures helpers or from records given inline. The
 * expected figures follow from those file contents.
 */
#include "LogFixtures.h"
#include "NamedPipe.h"

#include "Report.h"
#include "TextTable.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class ReportTest : public testing::Test
{
protected:
    // Writes the fixture's standard day for the date and returns its full path, ready to use as a
    // range bound or as an entry of "files". relativeFolder is put directly in front of the file
    // name, so it must be empty or end in a slash, as in "2008/05/".
    QString writeDay(const QString& relativeFolder, int year, int month, int day)
    {
        const QString path = folder.filePath(relativeFolder + DayFileName(year, month, day));
        // The temporary folder starts empty, so a nested folder such as "2008/05/" must be created
        // before the file can be written into it.
        QDir().mkpath(QFileInfo(path).path());
        // gtest's fatal ASSERT macros only work in functions returning void, so this uses EXPECT.
        // A failed write still fails the test, and the path is returned anyway.
        EXPECT_TRUE(WriteFile(path, DayFile(year, month, day)));
        return path;
    }

    // Loads first alone, or the range first..last when last is given, renders it as English JSON
    // and parses it back. If parsing fails, the failure is recorded and the empty object is
    // returned, so later lookups fail instead of crashing.
    QJsonObject json(const QString& first, const QString& last = {})
    {
        TReportAnalysis report;
        LoadReportAnalysis(report, first, last, {TReportFormat::Json});
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(FormatReport(report, {TReportFormat::Json}, English), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString());
        return document.object();
    }

    // gtest builds a new fixture for each test, so every test gets its own empty folder.
    TTemporaryFolder folder;
};

TEST_F(ReportTest, JsonOfOneDay)
{
    const QString path = writeDay(QString(), 2008, 5, 15);
    const QJsonObject report = json(path);
    EXPECT_EQ(report[u"units"].toArray().size(), 15);
    EXPECT_EQ(report[u"units"].toArray()[13].toString(), u"[l]");
    EXPECT_EQ(report[u"files"].toArray(), QJsonArray{path});
    EXPECT_TRUE(report[u"errors"].toArray().isEmpty());
    const QJsonArray days = report[u"days"].toArray();
    ASSERT_EQ(days.size(), 1);
    const QJsonObject day = days[0].toObject();
    EXPECT_EQ(day[u"start"].toString(), u"2008-05-15T00:00:00");
    EXPECT_DOUBLE_EQ(day[u"volume"].toDouble(), 8640);
    const QJsonObject channels = day[u"channels"].toObject();
    // Every channel is listed, even one without values, which is why T2 shows up below.
    EXPECT_EQ(channels.size(), 13);
    const QJsonObject t1 = channels[u"T1"].toObject();
    EXPECT_EQ(t1[u"state"].toString(), u"values");
    EXPECT_EQ(t1[u"points"].toInt(), 3);
    EXPECT_EQ(t1[u"gaps"].toInt(), 0);
    EXPECT_DOUBLE_EQ(t1[u"min"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(t1[u"max"].toDouble(), 30);
    // An empty channel gives the state "empty" and null statistics instead of numbers.
    EXPECT_EQ(channels[u"T2"].toObject()[u"state"].toString(), u"empty");
    EXPECT_TRUE(channels[u"T2"].toObject()[u"min"].isNull());
    const QJsonObject r2 = day[u"lanes"].toObject()[u"R2"].toObject();
    EXPECT_DOUBLE_EQ(r2[u"min"].toDouble(), 30);
    EXPECT_DOUBLE_EQ(r2[u"max"].toDouble(), 40);
}

TEST_F(ReportTest, JsonOfARangeWithAFailingFile)
{
    // Nested folders test that a range crosses from the May folder into the June folder.
    const QString first = writeDay(QStringLiteral("2008/05/"), 2008, 5, 31);
    const QString broken = folder.filePath(QStringLiteral("2008/06/20080601.csv"));
    QDir().mkpath(QFileInfo(broken).path());
    // A single line with no records fails with "no measured values". It is reported under "errors"
    // while the files around it still load.
    ASSERT_TRUE(WriteFile(broken, "only a header; nothing else\r\n"));
    const QString last = writeDay(QStringLiteral("2008/06/"), 2008, 6, 3);
    const QJsonObject report = json(first, last);
    // The failing file in between appears only under "errors", not in this list.
    EXPECT_EQ(report[u"files"].toArray(), (QJsonArray{first, last}));
    const QJsonArray days = report[u"days"].toArray();
    ASSERT_EQ(days.size(), 2);
    // The second day is June 3: the failed June 1 gives no day, and June 2 has no file.
    EXPECT_EQ(days[1].toObject()[u"start"].toString(), u"2008-06-03T00:00:00");
    const QJsonArray errors = report[u"errors"].toArray();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toObject()[u"file"].toString(), broken);
    EXPECT_EQ(errors[0].toObject()[u"message"].toString(), EnglishText(TxtMsgNoMeasuredValues));
}

// Without the statistics a range keeps no points, only what the report gives of them: the same report, in a
// fraction of the memory. A failed file in between must not shift the days' figures.
TEST_F(ReportTest, ARangeLetsItsPointsGoOnceSummedUpAndReportsTheSame)
{
    const QString first = writeDay(QString(), 2008, 5, 30);
    // May 31 fails, so the range has a gap in its days that must not shift later figures.
    ASSERT_TRUE(WriteFile(folder.filePath(DayFileName(2008, 5, 31)), "only a header; nothing else\r\n"));
    // The second T1 value uses a decimal comma. It must be read as -3.5, as checked at the end.
    ASSERT_TRUE(WriteFile(folder.filePath(DayFileName(2008, 6, 1)),
                          Lines({DayFirstHeader, Record("01.06.2008 00:00", {{T1, "10"}, {R1, "100"}}),
                                 Record("01.06.2008 12:00", {{T1, "-3,5"}, {R1, "0"}})})));
    const QString last = writeDay(QString(), 2008, 6, 2);
    TReportAnalysis summed, kept;
    LoadReportAnalysis(summed, first, last, {TReportFormat::Json});
    // The trailing true asks for statistics, which keeps every point in memory. That makes kept
    // the reference for the lighter summed load.
    LoadReportAnalysis(kept, first, last, {TReportFormat::Json, TReportGrouping::Day, true});
    ASSERT_TRUE(summed.Analysis && kept.Analysis);
    // Without statistics, each day keeps no T1 points and an empty first lane once it has been
    // summed up.
    for (const TDay* day : summed.Analysis->Days())
        EXPECT_TRUE(day->Channels[T1].Points.IsEmpty() && day->Lanes[0].IsEmpty());
    EXPECT_FALSE(kept.Analysis->Days()[1]->Channels[T1].Points.IsEmpty());
    for (const TReportFormat format : {TReportFormat::Json, TReportFormat::Table})
        EXPECT_EQ(FormatReport(summed, {format}, English), FormatReport(kept, {format}, English));
    // Each day's figures are its own, the failed file's day left out.
    const QJsonArray days =
        QJsonDocument::fromJson(FormatReport(summed, {TReportFormat::Json}, English)).object()[u"days"].toArray();
    // There are three days: May 30, June 1 and June 2, with the failed May 31 left out.
    ASSERT_EQ(days.size(), 3);
    for (qsizetype i = 0; i < days.size(); ++i) {
        // Index i lines up the JSON day with kept's day only because both loads dropped the same
        // failed file.
        const TSeriesPoints& points = kept.Analysis->Days()[std::size_t(i)]->Channels[T1].Points;
        const QJsonObject t1 = days[i].toObject()[u"channels"].toObject()[u"T1"].toObject();
        EXPECT_EQ(t1[u"points"].toInt(), int(points.Count())) << i;
        EXPECT_EQ(t1[u"min"].toDouble(), points.Summary().Minimum) << i;
    }
    EXPECT_EQ(days[1].toObject()[u"channels"].toObject()[u"T1"].toObject()[u"min"].toDouble(), -3.5);
}

// 1e39 is larger than the largest float (about 3.4e38). T1 has 2 points, not 3, so reading stops
// at that record. Power has 1 point with a maximum of 1, so 1e39 is never stored.
TEST_F(ReportTest, ValueBeyondSinglePrecisionEndsItsFileAndNeverReachesTheJson)
{
    const QString path = folder.filePath(DayFileName(2008, 5, 15));
    ASSERT_TRUE(WriteFile(path, Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "20"}, {Power, "1"}}),
                                       Record("15.05.2008 00:01", {{T1, "21"}, {Power, "1e39"}}),
                                       Record("15.05.2008 00:02", {{T1, "22"}, {Power, "1"}})})));
    const QJsonObject channels = json(path)[u"days"].toArray()[0].toObject()[u"channels"].toObject();
    EXPECT_EQ(channels[u"T1"].toObject()[u"points"].toInt(), 2);
    const QJsonObject power = channels[u"Power"].toObject();
    EXPECT_EQ(power[u"points"].toInt(), 1);
    EXPECT_DOUBLE_EQ(power[u"max"].toDouble(), 1);
}

TEST_F(ReportTest, FileReadOnlyInPartIsAWarningNotAnError)
{
    const QString path = folder.filePath(DayFileName(2008, 5, 15));
    ASSERT_TRUE(WriteFile(path, Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "20"}, {Power, "1"}}),
                                       Record("15.05.2008 00:01", {{T1, "21"}, {Power, "23.5"}})})));
    const QJsonObject report = json(path);
    EXPECT_TRUE(report[u"errors"].toArray().isEmpty());
    EXPECT_EQ(report[u"days"].toArray().size(), 1);
    EXPECT_EQ(report[u"warnings"].toArray(),
              (QJsonArray{QJsonObject{{u"file"_s, path}, {u"line"_s, 3}, {u"field"_s, u"Power"_s}}}));
    // A clean day gives an empty warnings array, not a missing one.
    EXPECT_TRUE(json(writeDay(QString(), 2008, 5, 16))[u"warnings"].toArray().isEmpty());

    // The program: the warning on standard error beside the table and the CSV, in the JSON only there; exit 0.
    const QString warning = u"20080515.csv, line 3: the value of \"Thermal output\" is not a number."_s;
    // The warning goes to standard error for table and CSV. For JSON it goes only into the
    // document, so standard error must not contain it there.
    for (const char* format : {"table", "csv", "json"}) {
        SCOPED_TRACE(format);
        QProcess process;
        process.start(QStringLiteral(QUELLIX_REPORT),
                      {u"--lang"_s, u"en"_s, u"--format"_s, QString::fromLatin1(format), path});
        // The 10-second limit makes a hung program fail the test instead of blocking it.
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
        const QString standardError = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(standardError.contains(warning), qstrcmp(format, "json") != 0) << qPrintable(standardError);
        EXPECT_TRUE(process.readAllStandardOutput().contains("2008-05-15"));
    }
}

// The arguments are the system's bytes: a folder named in Latin-1 once named nothing.
TEST_F(ReportTest, DaysInAFolderNamedInLatin1AreReported)
{
    const QString latin1 = WriteDaysInLatin1Folder(folder.path(), 2008, 5, {14, 15});
    // An empty result means the Latin-1 folder could not be made.
    ASSERT_FALSE(latin1.isEmpty());
    // The shell makes the byte; a QProcess would encode the arguments as UTF-8.
    QProcess process;
    // With sh -c, the arguments after the script become $0 (the program) and $1 (the temporary
    // folder). printf writes the octal escape as one raw byte, so the path arrives in the system's
    // byte form. exec makes the exit code the program's own.
    process.start(u"/bin/sh"_s, {u"-c"_s,
                                 u"folder=\"$1/$(printf 'caf\\351')\"; "
                                 u"exec \"$0\" --format csv \"$folder/20080514.csv\" \"$folder/20080515.csv\""_s,
                                 QStringLiteral(QUELLIX_REPORT), folder.path()});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QByteArray report = process.readAllStandardOutput();
    EXPECT_TRUE(report.contains("2008-05-14") && report.contains("2008-05-15")) << report.constData();
}

TEST_F(ReportTest, FileTooLargeInARangeFailsAloneAndTheOtherDaysAreReported)
{
    const QString first = writeDay(QString(), 2008, 5, 14);
    const QString huge = folder.filePath(DayFileName(2008, 5, 15));
    // 64 GB once ended the program with std::bad_alloc, and the report of every other day with it.
    ASSERT_TRUE(WriteSparseFile(huge, DayFile(2008, 5, 15), qint64(64) << 30));
    const QString last = writeDay(QString(), 2008, 5, 16);
    QProcess process;
    process.start(QStringLiteral(QUELLIX_REPORT), {u"--lang"_s, u"en"_s, u"--format"_s, u"json"_s, first, last});
    ASSERT_TRUE(process.waitForFinished(10000));
    // NormalExit means the program ended by itself rather than crashing, so the other two days can
    // still be printed.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QJsonObject report = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(report[u"files"].toArray(), (QJsonArray{first, last}));
    EXPECT_EQ(report[u"days"].toArray().size(), 2);
    // The message is the English "file too large" text, then a blank line, then the file's name.
    EXPECT_EQ(report[u"errors"].toArray(),
              (QJsonArray{QJsonObject{{u"file"_s, huge},
                                      {u"message"_s, EnglishText(TxtMsgFileTooLarge) + u"\n\n20080515.csv"_s}}}));
}

TEST_F(ReportTest, CsvUsesSemicolonsAndDecimalCommas)
{
    TReportAnalysis report;
    LoadReportAnalysis(report, writeDay(QString(), 2008, 5, 15), {}, {TReportFormat::Csv});
    const QStringList lines =
        QString::fromUtf8(FormatReport(report, {TReportFormat::Csv}, English)).split(u'\n', Qt::SkipEmptyParts);
    // The three lines are the header, one row per day and the Σ total row. SkipEmptyParts drops
    // the empty string after the final newline.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Date;Sum of flow rate [l];Sum of energy [kWh]");
    // Flow has one decimal and energy has two, both with a decimal comma.
    EXPECT_EQ(lines[1], u"2008-05-15;8640,0;0,00");
    EXPECT_EQ(lines[2], u"Σ;8640,0;0,00");
}

TEST_F(ReportTest, MonthsAndYearsSumTheirDays)
{
    // Three days of May, one of June 2008 and one of January 2009, each 8640 litres.
    const QString first = writeDay(QString(), 2008, 5, 30);
    writeDay(QString(), 2008, 5, 31);
    writeDay(QString(), 2008, 6, 2);
    const QString last = writeDay(QString(), 2009, 1, 1);
    // Each case gives the grouping, the JSON array key, the row's label field and the expected
    // (label, day count) pairs. The files used are May 30, May 31, June 2 and January 1, which is
    // four days.
    for (const auto& [by, key, field, groups] :
         {std::tuple{TReportGrouping::Month, u"months"_s, u"month"_s,
                     QList<std::pair<QString, int>>{{u"2008-05"_s, 2}, {u"2008-06"_s, 1}, {u"2009-01"_s, 1}}},
          std::tuple{TReportGrouping::Year, u"years"_s, u"year"_s,
                     QList<std::pair<QString, int>>{{u"2008"_s, 3}, {u"2009"_s, 1}}}}) {
        SCOPED_TRACE(key.toStdString());
        TReportAnalysis report;
        LoadReportAnalysis(report, first, last, {TReportFormat::Json, by});
        const QJsonObject json =
            QJsonDocument::fromJson(FormatReport(report, {TReportFormat::Json, by}, English)).object();
        const QJsonArray rows = json[key].toArray();
        ASSERT_EQ(rows.size(), groups.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            EXPECT_EQ(row[field].toString(), groups[i].first);
            EXPECT_EQ(row[u"days"].toInt(), groups[i].second);
            // For example, the year 2008 has 3 days, so its volume is 3 × 8640 = 25920.
            EXPECT_DOUBLE_EQ(row[u"volume"].toDouble(), 8640.0 * groups[i].second);
        }
        const QStringList csv =
            QString::fromUtf8(FormatReport(report, {TReportFormat::Csv, by}, English)).split(u'\n', Qt::SkipEmptyParts);
        // The CSV adds a header and a Σ row around the groups.
        ASSERT_EQ(csv.size(), groups.size() + 2);
        EXPECT_TRUE(csv[0].endsWith(u";Days"_s)) << qPrintable(csv[0]);
        // For months, the first row is "2008-05;17280,0;0,00;2", with the day count last.
        EXPECT_EQ(csv[1], groups[0].first + u";%1,0;0,00;%2"_s.arg(8640 * groups[0].second).arg(groups[0].second));
        // All groupings total the same four days: 4 × 8640 = 34560.
        EXPECT_EQ(csv.last(), u"Σ;34560,0;0,00;4"_s);
    }
}

// The figures worked out by hand: the last record holds no time, a gap holds the value before it, an output on at
// midnight starts there.
TEST_F(ReportTest, StatisticsOfEachDayAndOfEachMonth)
{
    const QString path = folder.filePath(DayFileName(2008, 5, 15));
    // Each value counts for the time until the next record. T1 gives 10·10 + 20·20 + 40·60 = 2900
    // over 90 minutes, a mean of 32.22. R1 is above zero from 00:00 to 00:10 and from 00:30 to
    // 01:30, which is 70 minutes, or 1.17 h, with 2 starts, the first at midnight. R1's mean is
    // (100·10 + 50·60)/90 = 44.44.
    ASSERT_TRUE(WriteFile(path, Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "10"}, {R1, "100"}}),
                                       Record("15.05.2008 00:10", {{T1, "20"}, {R1, "0"}}),
                                       Record("15.05.2008 00:30", {{T1, "40"}, {R1, "50"}}),
                                       Record("15.05.2008 01:30", {{T1, "10"}, {R1, "0"}})})));
    TReportAnalysis report;
    LoadReportAnalysis(report, path, {}, {TReportFormat::Json, TReportGrouping::Day, true});
    const QJsonObject day =
        QJsonDocument::fromJson(FormatReport(report, {TReportFormat::Json, TReportGrouping::Day, true}, English))
            .object()[u"days"]
            .toArray()[0]
            .toObject()[u"channels"]
            .toObject();
    const QJsonObject t1 = day[u"T1"].toObject();
    EXPECT_NEAR(t1[u"mean"].toDouble(), 2900.0 / 90, 1e-6);
    // T1 is 10 both at 00:00 and at 01:30. The earlier time is the one given.
    EXPECT_EQ(t1[u"min_at"].toString(), u"00:00");
    EXPECT_EQ(t1[u"max_at"].toString(), u"00:30");
    // Time on and starts appear only for outputs such as R1, not for temperatures.
    EXPECT_FALSE(t1.contains(u"on_hours"));
    const QJsonObject r1 = day[u"R1"].toObject();
    EXPECT_NEAR(r1[u"on_hours"].toDouble(), 70.0 / 60, 1e-6);
    EXPECT_EQ(r1[u"starts"].toInt(), 2);
    EXPECT_TRUE(day[u"T2"].toObject()[u"mean"].isNull());

    const QStringList csv =
        QString::fromUtf8(FormatReport(report, {TReportFormat::Csv, TReportGrouping::Month, true}, English))
            .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 3);
    // With statistics and monthly grouping, each channel's columns come after Days. Flow is 0,0
    // because these records have no flow.
    EXPECT_EQ(csv[0], u"Month;Sum of flow rate [l];Sum of energy [kWh];Days;T1 Mean;T1 Minimum at;T1 Maximum at;"
                      u"R1 Mean;R1 Minimum at;R1 Maximum at;R1 Time on [h];R1 Starts"_s);
    // Monthly rows give the minimum and maximum times with their full date.
    EXPECT_EQ(csv[1], u"2008-05;0,0;0,00;1;32,22;2008-05-15 00:00;2008-05-15 00:30;"
                      u"44,44;2008-05-15 00:10;2008-05-15 00:00;1,17;2"_s);
}

// The same answers as the viewer's: every file that failed is named, and a range without a single record fails.
TEST_F(ReportTest, ARangeThatFailsAsAWholeNamesItsFilesAndExitsWithOne)
{
    // Every run here must exit with 1. The lambda returns standard output as bytes and standard
    // error as text.
    const auto run = [](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(QUELLIX_REPORT), QStringList{u"--lang"_s, u"en"_s} + arguments);
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 1) << qPrintable(arguments.join(u' '));
        return std::pair{process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    };
    // The first file is no log file: nothing to report, and the message names it.
    const QString notALog = folder.filePath(DayFileName(2008, 5, 1));
    ASSERT_TRUE(WriteFile(notALog, "just some text\r\n"));
    // The range ends on a valid day, yet it fails because its first file is not a log. Standard
    // output stays empty, and the message names the file after a blank line.
    const auto [noReport, refusal] = run({notALog, writeDay(QString(), 2008, 5, 3)});
    EXPECT_TRUE(noReport.isEmpty());
    EXPECT_EQ(refusal, EnglishText(TxtMsgInvalidLogFile) + u"\n\n"_s + notALog + u'\n');
    // A pipe once blocked the report for good.
    const QString pipe = folder.filePath(DayFileName(2008, 5, 2));
    ASSERT_TRUE(MakeNamedPipe(pipe));
    // Opening a named pipe must fail with a message that names only the file, within the time
    // limit.
    EXPECT_EQ(run({pipe}).second, u"Error occurred while opening file\n\n20080502.csv\n"_s);

    // Three files with a header and no record: the JSON lists each under "errors", and the range fails.
    QStringList headersOnly;
    for (int day = 11; day <= 13; ++day) {
        headersOnly << folder.filePath(DayFileName(2008, 5, day));
        ASSERT_TRUE(WriteFile(headersOnly.back(), DayFirstHeader + "\r\n"));
    }
    // Even when the range fails, the JSON is still written: no days, and one error per file in
    // order. Standard error carries the range message.
    const auto [json, failure] = run({u"--format"_s, u"json"_s, headersOnly.front(), headersOnly.back()});
    const QJsonObject report = QJsonDocument::fromJson(json).object();
    EXPECT_TRUE(report[u"days"].toArray().isEmpty());
    QJsonArray errors;
    for (const QString& file : headersOnly)
        errors << QJsonObject{{u"file"_s, file}, {u"message"_s, EnglishText(TxtMsgNoMeasuredValues)}};
    EXPECT_EQ(report[u"errors"].toArray(), errors);
    EXPECT_EQ(failure, EnglishText(TxtMsgRangeWithoutValues) + u'\n');
}

TEST_F(ReportTest, ProgramExitCodes)
{
    const QString program = QStringLiteral(QUELLIX_REPORT);
    // Each case holds the arguments, the expected exit code, and bytes that standard error must
    // contain.
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* errorText;
    };
    // This file is never created.
    const QString missing = folder.filePath(QStringLiteral("20080515.csv"));
    for (const Case& c :
         {Case{{}, 2, "Usage:"}, Case{{QStringLiteral("--format"), QStringLiteral("xml"), missing}, 2, "Usage:"},
          Case{{QStringLiteral("--by"), QStringLiteral("week"), missing}, 2, "unknown value for --by: week"},
          Case{{QStringLiteral("--lang"), QStringLiteral("en"), missing}, 1, "Error occurred while opening file"},
          Case{{missing},
               1,
               "Fehler beim \xC3\x96"
               "ffnen der Datei."}}) {
        QProcess process;
        process.start(program, c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), c.exitCode) << qPrintable(c.arguments.join(u' '));
        EXPECT_TRUE(process.readAllStandardError().contains(c.errorText)) << qPrintable(c.arguments.join(u' '));
    }
}

// A report written into a full disk once ended with exit status 0 and an empty file.
TEST_F(ReportTest, AReportThatCannotBeWrittenWhollyFailsAndSaysSo)
{
    QProcess process;
    // On Linux, every write to /dev/full fails with "no space left on device". The program must
    // then exit with 1 and print the English "report not written" text.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(QUELLIX_REPORT),
                  {QStringLiteral("--lang"), QStringLiteral("en"), writeDay(QString(), 2008, 5, 15)});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()).trimmed(), EnglishText(TxtMsgReportNotWritten));
}

} // namespace
