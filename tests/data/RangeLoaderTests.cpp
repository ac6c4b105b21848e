/*
 * Tests LoadLogs over ranges of daily log files in a temporary folder. Most tests run each range
 * both one by one and on all cores, and expect the same answer both ways. A file that fails alone
 * goes into Report.FileFailures, in file order, and is left out of the analysis. A failure of the
 * whole range sets Report.Failure instead and leaves Analysis empty. The progress callback sees a
 * step before the first file and one after each file, and returning false stops the load.
 */
#include "LogFixtures.h"
#include "NamedPipe.h"

#include "RangeLoader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A header that names no timestamp style: its file reads in the style of the files before it.
const QByteArray styleLessHeader = "Zeit;T1;T2;T3;T4;T5;T6;Tds;V'[l/h];P[W];R1;R2;R3;R!";

constexpr TRangeReading readings[] = {TRangeReading::OneByOne, TRangeReading::AllCores};

/// "file: message" of each file that failed alone, the message in English and naming the file.
QStringList failuresOf(const TRangeReport& report)
{
    // Keeps only the file name in front. The message text carries the path itself: the full native
    // path for most failures, the bare name for some, as the expected strings show.
    QStringList failures;
    for (const TFileFailure& failure : report.FileFailures)
        failures << QFileInfo(failure.Path).fileName() + QStringLiteral(": ") + failure.NamedMessage(English);
    return failures;
}

class RangeLoaderTest : public testing::Test
{
protected:
    // Native separators, because that is how the failure messages write the paths.
    QString path(const QString& name) const { return QDir::toNativeSeparators(folder.filePath(name)); }

    TLogFolder folder;
};

TEST_F(RangeLoaderTest, ReadingOnAllCoresLoadsTheSameDaysAndFailuresAsOneByOne)
{
    // Builds a year-first day under the given header. It has eight records at 00:00, 03:00 …
    // 21:00, with T1 being the hour plus ",5" (a decimal comma) and fixed flow, power and R1.
    const auto yearFirstDay = [](int day, const QByteArray& header) {
        const QByteArray date = "2008-05-" + QByteArray::number(day).rightJustified(2, '0');
        QByteArray lines = header + "\r\n";
        for (int hour = 0; hour < 24; hour += 3)
            lines += Record(date + ' ' + QByteArray::number(hour).rightJustified(2, '0') + ":00",
                            {{T1, QByteArray::number(hour) + ",5"}, {Flow, "300"}, {Power, "1500"}, {R1, "100"}}) +
                     "\r\n";
        return lines;
    };
    // Days 1 to 10 of May. Day 4 is missing, and 5, 6 and 10 fail alone, which leaves 1, 2, 3, 7,
    // 8 and 9: six days.
    const QString first = folder.WriteDay(2008, 5, 1);
    folder.Write(DayFileName(2008, 5, 2), yearFirstDay(2, YearFirstHeader));
    folder.Write(DayFileName(2008, 5, 3), yearFirstDay(3, styleLessHeader)); // reads year-first, as the file before
    // No file of 4 May.
    folder.Write(DayFileName(2008, 5, 5), "");
    // Dated in July: refused, but its header is read.
    folder.Write(DayFileName(2008, 5, 6), DayFile(2008, 7, 1));
    folder.Write(DayFileName(2008, 5, 7), DayFile(2008, 5, 7, styleLessHeader)); // day-first, as the refused file says
    folder.WriteDay(2008, 5, 8);
    // Style-less again, so it follows the day-first file of 8 May before it.
    folder.WriteDay(2008, 5, 9, styleLessHeader);
    // "no record" is a line but not a record, so this file fails as invalid rather than as having
    // no values.
    const QString last = folder.Write(DayFileName(2008, 5, 10), DayFirstHeader + "\r\nno record\r\n");

    QStringList expectedContent;
    for (const TRangeReading reading : readings) {
        SCOPED_TRACE(int(reading));
        // An empty progress function, so nothing can stop the load.
        const TRangeLoad load = LoadLogs(first, last, {}, reading);
        ASSERT_TRUE(load.Analysis);
        EXPECT_EQ(load.Analysis->GetDayCount(), 6);
        // The July file is named by its bare name, the other two by their full native path.
        EXPECT_EQ(failuresOf(load.Report),
                  (QStringList{
                      u"20080505.csv: "_s + EnglishText(TxtMsgNoMeasuredValues) + u"\n\n"_s + path(u"20080505.csv"_s),
                      u"20080506.csv: "_s + EnglishText(TxtMsgFileOfOtherMonth) + u"\n\n20080506.csv"_s,
                      u"20080510.csv: "_s + EnglishText(TxtMsgInvalidLogFile) + u"\n\n"_s + path(u"20080510.csv"_s)}));
        // The first reading's content becomes the reference that the second reading must match.
        if (expectedContent.isEmpty())
            expectedContent = AnalysisContent(*load.Analysis);
        else
            EXPECT_EQ(AnalysisContent(*load.Analysis), expectedContent);
    }
}

TEST_F(RangeLoaderTest, FileTooLargeFailsAloneAndNamedWhereverItIs)
{
    // A 300 MiB (300 << 20 bytes) sparse file holding a day's content, which the loader refuses by
    // its size.
    const auto huge = [&](int day) {
        const QString path = folder.filePath(DayFileName(2008, 5, day));
        EXPECT_TRUE(WriteSparseFile(path, DayFile(2008, 5, day), qint64(300) << 20));
        return path;
    };
    // The first file is too large, yet unlike an invalid first file it fails alone, and the range
    // still loads from 2 May on.
    const QString first = huge(1);
    const QString second = folder.WriteDay(2008, 5, 2);
    huge(3);
    const QString last = folder.WriteDay(2008, 5, 4);
    for (const TRangeReading reading : readings) {
        SCOPED_TRACE(int(reading));
        const TRangeLoad load = LoadLogs(first, last, {}, reading);
        ASSERT_TRUE(load.Analysis);
        // Only the two readable files are loaded. Both huge files are named by their bare name.
        EXPECT_EQ(load.Analysis->FileNames, (QStringList{second, last}));
        EXPECT_EQ(failuresOf(load.Report),
                  (QStringList{u"20080501.csv: "_s + EnglishText(TxtMsgFileTooLarge) + u"\n\n20080501.csv"_s,
                               u"20080503.csv: "_s + EnglishText(TxtMsgFileTooLarge) + u"\n\n20080503.csv"_s}));
    }
}

// Such names were once left out without a word, and a pipe as the first or last file hung the load.
TEST_F(RangeLoaderTest, WhatBearsADaysNameButIsNoFileFailsNamedWithoutBlocking)
{
    // Four entries bear day names but are no regular files: a FIFO, a folder, a dangling link, and
    // a link to itself.
    const QString pipe = folder.filePath(DayFileName(2008, 5, 2));
    ASSERT_TRUE(MakeNamedPipe(pipe));
    ASSERT_TRUE(QDir(folder.path()).mkdir(DayFileName(2008, 5, 3)));
    ASSERT_TRUE(QFile::link(folder.filePath(u"gone.csv"_s), folder.filePath(DayFileName(2008, 5, 4))));
    ASSERT_TRUE(QFile::link(folder.filePath(DayFileName(2008, 5, 5)), folder.filePath(DayFileName(2008, 5, 5))));
    const QString first = folder.WriteDay(2008, 5, 1);
    const QString last = folder.WriteDay(2008, 5, 6);
    // An opening failure names the file by its bare name both before the colon and in the message.
    const auto openingError = [](const QString& name) {
        return name + u": Error occurred while opening file\n\n"_s + name;
    };
    for (const TRangeReading reading : readings) {
        SCOPED_TRACE(int(reading));
        // Bounded at five seconds, because opening a FIFO that has no writer can block.
        ExpectDoneWithin(
            std::chrono::seconds(5),
            [&] {
                const TRangeLoad load = LoadLogs(first, last, {}, reading);
                ASSERT_TRUE(load.Analysis);
                EXPECT_EQ(load.Analysis->FileNames, (QStringList{first, last}));
                EXPECT_EQ(failuresOf(load.Report),
                          (QStringList{openingError(u"20080502.csv"_s), openingError(u"20080503.csv"_s),
                                       openingError(u"20080504.csv"_s), openingError(u"20080505.csv"_s)}));
            },
            pipe);
        ExpectDoneWithin(
            std::chrono::seconds(5),
            [&] {
                // With the pipe as the first file the whole range fails, and its message names the
                // full native path.
                const TRangeLoad load = LoadLogs(pipe, last, {}, reading);
                EXPECT_FALSE(load.Analysis);
                ASSERT_TRUE(load.Report.Failure);
                EXPECT_EQ(load.Report.Failure->Message(English),
                          u"Error occurred while opening file\n\n"_s + path(u"20080502.csv"_s));
            },
            pipe);
    }
}

// Its name was decoded and encoded again into other bytes, which named no folder.
TEST_F(RangeLoaderTest, ARangeInAFolderNamedInLatin1Loads)
{
    // Writes 1 to 3 May into a folder whose name is in Latin-1 bytes. An empty result means the
    // folder could not be written.
    const QString latin1 = WriteDaysInLatin1Folder(folder.path(), 2008, 5, {1, 2, 3});
    ASSERT_FALSE(latin1.isEmpty());
    const QStringList files = {latin1 + u"/20080501.csv"_s, latin1 + u"/20080502.csv"_s, latin1 + u"/20080503.csv"_s};
    const TRangeLoad load = LoadLogs(files.front(), files.back());
    // The streamed message is only evaluated when the assertion fails, which is the only case
    // where Failure is read.
    ASSERT_TRUE(load.Analysis) << qPrintable(load.Report.Failure->Message(English));
    EXPECT_EQ(load.Analysis->FileNames, files);
    EXPECT_TRUE(load.Report.FileFailures.empty());
}

// Each front end (the window, the report, the render tool) shows what the load returns: one answer for all.
TEST_F(RangeLoaderTest, ABrokenRangeFailsAsAWholeNamingItsFiles)
{
    // The first file is no log file: the range stops there, and says which file it was.
    const QString notALog = folder.Write(DayFileName(2008, 5, 1), "just some text\r\nand more\r\n");
    const QString last = folder.WriteDay(2008, 5, 3);
    // An invalid first file fails the whole range, with no per-file failures.
    TRangeLoad load = LoadLogs(notALog, last);
    EXPECT_FALSE(load.Analysis);
    ASSERT_TRUE(load.Report.Failure);
    EXPECT_EQ(load.Report.Failure->Message(English),
              EnglishText(TxtMsgInvalidLogFile) + u"\n\n"_s + path(u"20080501.csv"_s));
    EXPECT_TRUE(load.Report.FileFailures.empty());

    // Three files with a header but no record: each is named, then the range fails as a whole.
    QStringList headersOnly;
    // Headers without records on 11 to 13 May. Each fails alone, and with no day left the range
    // fails as a whole.
    for (int day = 11; day <= 13; ++day)
        headersOnly << folder.Write(DayFileName(2008, 5, day), DayFirstHeader + "\r\n");
    for (const TRangeReading reading : readings) {
        SCOPED_TRACE(int(reading));
        load = LoadLogs(headersOnly.front(), headersOnly.back(), {}, reading);
        EXPECT_FALSE(load.Analysis);
        ASSERT_TRUE(load.Report.Failure);
        EXPECT_EQ(load.Report.Failure->Entry(), TxtMsgRangeWithoutValues);
        QStringList expected;
        for (const QString& name : {u"20080511.csv"_s, u"20080512.csv"_s, u"20080513.csv"_s})
            expected << name + u": "_s + EnglishText(TxtMsgNoMeasuredValues) + u"\n\n"_s + path(name);
        EXPECT_EQ(failuresOf(load.Report), expected);
    }
}

TEST_F(RangeLoaderTest, NamesAndMissingEndsRefuseTheRangeBeforeAnyFileIsRead)
{
    const QString first = folder.WriteDay(2008, 5, 15);
    const QString last = folder.WriteDay(2008, 5, 16);
    const QString missing = folder.filePath(DayFileName(2008, 5, 17));
    struct Case
    {
        QString first;
        QString last;
        QString message;
    };
    // Three refusals: a missing last file named by native path, ends given in reverse, and a last
    // file that is not a .csv.
    const Case cases[] = {
        {first, missing, EnglishText(TxtMsgOpenFileError) + u"\n\n"_s + QDir::toNativeSeparators(missing)},
        {last, first, EnglishText(TxtMsgEndBeforeStart)},
        {first, folder.Write(u"notes.txt"_s, "x"), EnglishText(TxtMsgCsvOnly)},
    };
    for (const Case& c : cases) {
        // Set if progress is ever called. A refused range must not reach even the step for 0 files
        // done.
        bool asked = false;
        const TRangeLoad load = LoadLogs(c.first, c.last, [&](const TRangeProgress&) {
            asked = true;
            return true;
        });
        EXPECT_FALSE(load.Analysis);
        ASSERT_TRUE(load.Report.Failure) << c.message.toStdString();
        EXPECT_EQ(load.Report.Failure->Message(English), c.message);
        EXPECT_FALSE(asked);
    }
}

TEST_F(RangeLoaderTest, ProgressTellsOfEachFileAndCanStopBeforeTheNext)
{
    QStringList files;
    // Ten February files, of which the fifth is then replaced by an empty one, so it fails alone.
    for (int day = 1; day <= 10; ++day)
        files << folder.WriteDay(2008, 2, day);
    QFile::remove(files[4]);
    folder.Write(DayFileName(2008, 2, 5), "");
    for (const TRangeReading reading : readings) {
        SCOPED_TRACE(int(reading));
        QStringList told;
        // Logs each step as "done/total", plus the name of the failed file. Returning false once
        // six files are done stops the load.
        const auto progress = [&](const TRangeProgress& step) {
            told << QStringLiteral("%1/%2%3")
                        .arg(step.FilesDone)
                        .arg(step.Range.Files.size())
                        .arg(step.Failure ? u" "_s + QFileInfo(step.Failure->Path).fileName() : QString());
            return step.FilesDone < 6;
        };
        const TRangeLoad load = LoadLogs(files.front(), files.back(), progress, reading);
        // Seven steps: 0/10 before any file, then one after each file, the fifth carrying its
        // failure. The false answer at 6/10 stops the load before the seventh file, so there is no
        // analysis and no range failure.
        EXPECT_EQ(told, (QStringList{u"0/10"_s, u"1/10"_s, u"2/10"_s, u"3/10"_s, u"4/10"_s, u"5/10 20080205.csv"_s,
                                     u"6/10"_s}));
        EXPECT_TRUE(load.Report.Stopped);
        EXPECT_FALSE(load.Report.Failure);
        EXPECT_FALSE(load.Analysis);
    }
}

// The reading threads against the thread that files the days: many files, some of them failing, loads stopped at
// every stage. Under the thread sanitizer this is the test of the read-ahead.
TEST(ReaderStressTest, LoadsStoppedAnywhereAndFailingFilesGiveTheSameAnswers)
{
    QTemporaryDir folder;
    QStringList files;
    // 120 consecutive days from 1 January 2008.
    for (int day = 0; day < 120; ++day) {
        const TDate date = DecodeDate(EncodeDate(2008, 1, 1) + day);
        const QString path = folder.filePath(DayFileName(date.Year, date.Month, date.Day));
        // Every seventh file is no log file, every eleventh one too large to read (which wins where both are).
        const bool broken = day > 0 && day % 7 == 0;
        const bool huge = day % 11 == 10;
        ASSERT_TRUE(
            huge ? WriteSparseFile(path, DayFile(date.Year, date.Month, date.Day), MaxLogFileSize + 1)
                 : WriteFile(path, broken ? QByteArray("garbage\r\n") : DayFile(date.Year, date.Month, date.Day)));
        files << path;
    }
    // The failures, whether the load was stopped, and what it loaded.
    using TAnswer = std::tuple<QStringList, bool, QStringList>;
    // Stops once FilesDone reaches stopAfter. files.size() + 1 is never reached, so such a load
    // runs to the end.
    const auto load = [&](TRangeReading reading, qsizetype stopAfter) {
        const TRangeLoad result = LoadLogs(
            files.front(), files.back(), [&](const TRangeProgress& step) { return step.FilesDone < stopAfter; },
            reading);
        return TAnswer{failuresOf(result.Report), result.Report.Stopped,
                       result.Analysis ? AnalysisContent(*result.Analysis) : QStringList()};
    };
    const TAnswer whole = load(TRangeReading::OneByOne, files.size() + 1);
    // The 17 multiples of 7 up to 119, less days 21 and 98 (which are also huge), give 15 invalid
    // files. Days 10, 21, …, 109 give 10 huge ones.
    EXPECT_EQ(std::get<0>(whole).size(), 15 + 10);
    EXPECT_FALSE(std::get<1>(whole));
    // Repeated because the timing of the read-ahead varies from run to run.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(load(TRangeReading::AllCores, files.size() + 1), whole);
    // The stops run from 0, before any file, to 119, which leaves the last file unread, so every
    // one of these loads is stopped.
    for (const qsizetype stopAfter : {0, 1, 2, 5, 30, 77, 119}) {
        const TAnswer stopped = load(TRangeReading::AllCores, stopAfter);
        EXPECT_TRUE(std::get<1>(stopped));
        EXPECT_EQ(stopped, load(TRangeReading::OneByOne, stopAfter)) << stopAfter;
    }
}

} // namespace
