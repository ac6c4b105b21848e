// Following a log file while its logger writes it: the pieces of a growing file, the file that shrinks, is replaced
// or goes, the next day's file, and finding the newest log file of a folder.
#include "LogFixtures.h"

#include "FileRange.h"
#include "GrowingLog.h"
#include "LogFollower.h"
#include "RangeLoader.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray wattHeader = "dd.mm.yy hh:mm;T1[C];T2;T3;T4;T5;T6;Tds;V'[l/min];P[W];R1;R2;R3;R!";

// A day that tries every rule carried from line to line: a gap in the spacing, "Err" and empty fields, a record that
// goes back in time and one at the same time, a timestamp in the other style and one that does not read, power in
// watts and an output.
QByteArray eventfulDay(const QByteArray& lineEnd)
{
    const QList<QByteArray> lines = {
        wattHeader,
        Record("15.05.2008 00:00", {{T1, "10,5"}, {Flow, "6"}, {Power, "2500"}, {R1, "0"}}),
        Record("15.05.2008 00:05", {{T1, "11"}, {Flow, "6"}, {Power, "2500"}, {R1, "100"}}),
        Record("15.05.2008 00:10", {{T1, "Err"}, {Flow, ""}, {Power, "3000"}, {R1, "100"}}),
        Record("15.05.2008 00:20", {{T1, "12,25"}, {Flow, "8"}, {Power, "3000"}, {R1, "0"}}),
        Record("15.05.2008 00:15", {{T1, "99"}}),
        Record("15.05.2008 00:20", {{T2, "40"}}),
        Record("2008-05-15 00:25", {{T1, "13"}, {Flow, "8"}}),
        Record("kaputt", {{T1, "14"}, {R1, "50"}}),
        Record("2008-05-15 00:35", {{T1, "-0,5"}, {Flow, "0"}, {Power, "0"}, {R1, "0"}}),
    };
    return lines.join(lineEnd) + lineEnd;
}

// A day whose reading a value that is not a number ends, with empty lines before it that count for its line number.
QByteArray dayEndedByAValue()
{
    return "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!\r\n" +
           Record("15.05.2008 00:00", {{T1, "10"}, {Flow, "6"}}) + "\r\n\r\n\n" +
           Record("15.05.2008 00:05", {{T1, "11"}, {Flow, "6"}}) + "\r\n" +
           Record("15.05.2008 00:10", {{T1, "12"}, {Flow, "23.5"}}) + "\r\n" +
           Record("15.05.2008 00:15", {{T1, "13"}, {Flow, "6"}}) + "\r\n";
}

bool Append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// The file's text cut into the pieces a logger may write it in.
struct TCutting
{
    const char* Name;
    std::function<std::vector<QByteArray>(const QByteArray&)> Cut;
};

std::vector<QByteArray> piecesOf(const QByteArray& text, qsizetype size)
{
    std::vector<QByteArray> pieces;
    for (qsizetype at = 0; at < text.size(); at += size)
        pieces.push_back(text.mid(at, size));
    return pieces;
}

// Every cut into two pieces, each cutting in turn.
std::vector<std::vector<QByteArray>> everyCutInTwo(const QByteArray& text)
{
    std::vector<std::vector<QByteArray>> cuttings;
    for (qsizetype at = 1; at < text.size(); ++at)
        cuttings.push_back({text.left(at), text.mid(at)});
    return cuttings;
}

QStringList noticesOf(const TLogAnalysis& analysis)
{
    QStringList notices;
    for (const TReadNotice& notice : analysis.ReadNotices)
        notices << notice.Message(English);
    return notices;
}

class FollowTest : public testing::Test
{
protected:
    TLogFolder folder;
};

// The followed file begins with its header, its first record and a piece of the second, as a file opened while the
// logger writes it; the rest comes in pieces. However it is cut, the day ends as the whole file reads.
TEST_F(FollowTest, FollowingInPiecesGivesTheDayOfTheWholeFile)
{
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    for (const Case& c : {Case{"CR LF", eventfulDay("\r\n")}, Case{"LF", eventfulDay("\n")},
                          Case{"CR", eventfulDay("\r")}, Case{"ended by a value", dayEndedByAValue()}}) {
        const QString path = folder.filePath(u"20080515.csv"_s);
        ASSERT_TRUE(WriteFile(path, c.text));
        const TLogAnalysis whole(path);
        const qsizetype opened = c.text.indexOf("15.05.2008 00:05") + 13;
        const QByteArray rest = c.text.mid(opened);
        std::vector<std::vector<QByteArray>> cuttings = everyCutInTwo(rest);
        for (const qsizetype size : {1, 7, 64})
            cuttings.push_back(piecesOf(rest, size));
        for (const std::vector<QByteArray>& pieces : cuttings) {
            ASSERT_TRUE(WriteFile(path, c.text.left(opened)));
            TLogAnalysis followed(path);
            TLogFollower follower(followed);
            bool ended = false;
            for (const QByteArray& piece : pieces) {
                ASSERT_TRUE(Append(path, piece));
                ended = ended || follower.Look().End.has_value();
            }
            EXPECT_FALSE(ended) << c.name;
            EXPECT_EQ(AnalysisContent(followed), AnalysisContent(whole))
                << c.name << ", first piece " << pieces[0].constData();
            EXPECT_EQ(noticesOf(followed), noticesOf(whole)) << c.name << ", first piece " << pieces[0].constData();
        }
    }
}

TEST_F(FollowTest, ALineWithoutItsEndWaitsForIt)
{
    const QString path = folder.Write(u"20080515.csv"_s, Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "1"}}),
                                                                Record("15.05.2008 00:01", {{T1, "2"}})}));
    TReadingContext context;
    TGrowingLog log(path);
    ASSERT_EQ(log.Look(context).Kind, TLogGrowth::TKind::ReadAnew);
    ASSERT_TRUE(Append(path, Record("15.05.2008 00:02", {{T1, "3"}}) + "\r\n" + "15.05.2008 00:03;4"));
    TLogGrowth growth = log.Look(context);
    ASSERT_EQ(growth.Kind, TLogGrowth::TKind::Appended);
    ASSERT_EQ(growth.Day->Channels[T1].Points.Count(), 1u);
    EXPECT_EQ(growth.Day->Channels[T1].Points.Y(0), 3);
    // "4" may be the first digit of 45.
    ASSERT_TRUE(Append(path, "5"));
    EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::Unchanged);
    ASSERT_TRUE(Append(path, "\r\n"));
    growth = log.Look(context);
    ASSERT_EQ(growth.Kind, TLogGrowth::TKind::Appended);
    EXPECT_EQ(growth.Day->Channels[T1].Points.Y(0), 45);
    EXPECT_EQ(growth.Day->LastRecord, EncodeDate(2008, 5, 15) + EncodeTime(0, 3, 0));
}

// A poll that finds the file's size, time and identity as they were reads nothing: not even a line that was written
// into it behind the system's back, which the next change of its time brings.
TEST_F(FollowTest, TheIdlePollReadsNothing)
{
    const QByteArray start =
        Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "1"}}), Record("15.05.2008 00:01", {{T1, "2"}})});
    const QString path = folder.Write(u"20080515.csv"_s, start + "15.05.2008 00:02;25");
    TReadingContext context;
    TGrowingLog log(path);
    ASSERT_EQ(log.Look(context).Kind, TLogGrowth::TKind::ReadAnew);
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    // As long, in the same file: the partial line is complete now.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(start.size()));
        ASSERT_EQ(file.write("15.05.2008 00:02;2\n"), 19);
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::Unchanged);

    const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    const TLogGrowth growth = log.Look(context);
    ASSERT_EQ(growth.Kind, TLogGrowth::TKind::Appended);
    EXPECT_EQ(growth.Day->Channels[T1].Points.Y(0), 2);
}

TEST_F(FollowTest, AFileThatShrinksIsReplacedOrComesBackIsReadFromItsStart)
{
    const QByteArray day = Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "1"}}),
                                  Record("15.05.2008 00:01", {{T1, "2"}}), Record("15.05.2008 00:02", {{T1, "3"}})});
    const QByteArray other =
        Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "7"}}), Record("15.05.2008 00:01", {{T1, "8"}})});
    const QString path = folder.Write(u"20080515.csv"_s, day);
    const QString elsewhere = folder.filePath(u"copy.csv"_s);
    struct Step
    {
        const char* name;
        std::function<bool()> change;
        TLogGrowth::TKind kind;
        std::size_t points;
    };
    const Step steps[] = {
        {"shrinks", [&] { return WriteFile(path, other); }, TLogGrowth::TKind::ReadAnew, 2},
        {"replaced", [&] { return WriteFile(elsewhere, day) && QFile::remove(path) && QFile::rename(elsewhere, path); },
         TLogGrowth::TKind::ReadAnew, 3},
        {"written anew in place, longer",
         [&] {
             return WriteFile(path, other + Record("15.05.2008 00:02", {{T1, "9"}}) + "\r\n" + "15.05.2008 00:03");
         },
         TLogGrowth::TKind::ReadAnew, 3},
        {"goes", [&] { return QFile::remove(path); }, TLogGrowth::TKind::Gone, 0},
        {"stays away", [] { return true; }, TLogGrowth::TKind::Unchanged, 0},
        {"comes back",
         [&] {
             return WriteFile(path, other + Record("15.05.2008 00:02", {{T1, "9"}}) + "\r\n");
         },
         TLogGrowth::TKind::ReadAnew, 3},
        {"emptied", [&] { return WriteFile(path, {}); }, TLogGrowth::TKind::Emptied, 0},
        {"header again", [&] { return WriteFile(path, DayFirstHeader + "\r\n"); }, TLogGrowth::TKind::Unchanged, 0},
        {"a record again",
         [&] {
             return Append(path, Record("15.05.2008 00:00", {{T1, "5"}}) + "\r\n");
         },
         TLogGrowth::TKind::ReadAnew, 1},
    };
    TReadingContext context;
    TGrowingLog log(path);
    ASSERT_EQ(log.Look(context).Kind, TLogGrowth::TKind::ReadAnew);
    for (const Step& step : steps) {
        ASSERT_TRUE(step.change()) << step.name;
        const TLogGrowth growth = log.Look(context);
        EXPECT_EQ(growth.Kind, step.kind) << step.name;
        EXPECT_EQ(log.IsGone(), step.kind == TLogGrowth::TKind::Gone || std::string(step.name) == "stays away")
            << step.name;
        if (growth.Day) {
            EXPECT_EQ(growth.Day->Channels[T1].Points.Count(), step.points) << step.name;
        }
    }
}

TEST_F(FollowTest, WhatCannotBeReadIsToldOnceAndTriedAgainWhenItChanges)
{
    const QString path =
        folder.Write(u"20080515.csv"_s, "no header here\r\n" + Record("15.05.2008 00:00", {}) + "\r\n");
    TReadingContext context;
    TGrowingLog log(path);
    TLogGrowth growth = log.Look(context);
    ASSERT_EQ(growth.Kind, TLogGrowth::TKind::Failed);
    EXPECT_EQ(growth.Error->Message(English), EnglishText(TxtMsgInvalidLogFile) + u"\n\n"_s + path);
    EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::Unchanged);
    ASSERT_TRUE(WriteFile(path, DayFile(2008, 5, 15)));
    EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::ReadAnew);
}

TEST_F(FollowTest, AFileAboveTheSizeLimitIsNotRead)
{
    const QString path = folder.Write(u"20080515.csv"_s, DayFile(2008, 5, 15));
    TReadingContext context;
    TGrowingLog log(path);
    ASSERT_EQ(log.Look(context).Kind, TLogGrowth::TKind::ReadAnew);
    ASSERT_TRUE(WriteSparseFile(path, DayFile(2008, 5, 15), MaxLogFileSize + 1));
    EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::TooLarge);
}

class FollowerTest : public FollowTest
{
protected:
    // A one-day analysis of the file, with its follower.
    void follow(const QString& path)
    {
        follower.reset();
        analysis = std::make_unique<TLogAnalysis>(path);
        follower = std::make_unique<TLogFollower>(*analysis);
        first = follower->Look();
    }

    std::unique_ptr<TLogAnalysis> analysis;
    std::unique_ptr<TLogFollower> follower;
    TFollowStep first;
};

TEST_F(FollowerTest, TheFirstLookReadsTheDayAnewAndLaterOnesTakeWhatCame)
{
    const QString path = folder.WriteDay(2024, 6, 15);
    follow(path);
    EXPECT_TRUE(first.DayGrew);
    EXPECT_FALSE(follower->Look().DayGrew);
    ASSERT_TRUE(Append(path, Record("15.06.2024 18:00", {{T1, "40"}, {Flow, "12"}}) + "\r\n"));
    const TFollowStep step = follower->Look();
    EXPECT_TRUE(step.DayGrew);
    EXPECT_EQ(step.DaysAdded, 0);
    const TDay* day = analysis->LastDay();
    EXPECT_EQ(day->Channels[T1].Points.Count(), 4u);
    EXPECT_EQ(day->LastRecord, EncodeDate(2024, 6, 15) + EncodeTime(18, 0, 0));
    // Six litres a minute from 00:00 to 18:00, then twelve up to midnight.
    EXPECT_NEAR(day->VolumeSum, 18 * 60 * 6 + 6 * 60 * 12, 1e-6);
}

TEST_F(FollowerTest, TheLastDayOfARangeGrows)
{
    const QString last = folder.WriteDay(2024, 6, 15);
    const TRangeLoad load = LoadLogs(folder.WriteDay(2024, 6, 14), last);
    ASSERT_TRUE(load.Analysis);
    TLogAnalysis& range = *load.Analysis;
    TLogFollower rangeFollower(range);
    rangeFollower.Look();
    ASSERT_TRUE(Append(last, Record("15.06.2024 18:00", {{Flow, "12"}}) + "\r\n"));
    ASSERT_TRUE(rangeFollower.Look().DayGrew);
    // Six litres a minute from 00:00 to 18:00, then twelve up to midnight; the day before as it was.
    EXPECT_NEAR(range.LastDay()->VolumeSum, 18 * 60 * 6 + 6 * 60 * 12, 1e-6);
    EXPECT_NEAR(range.Days().front()->VolumeSum, 24 * 60 * 6, 1e-6);
}

// After midnight the next day's file appears where a range would find it; the one-day analysis becomes a range.
TEST_F(FollowerTest, TheNextDayBecomesTheLastOfARange)
{
    struct Case
    {
        QString today;
        QString tomorrow;
        int months;
    };
    for (const Case& c :
         {Case{u"20240614.csv"_s, u"20240615.csv"_s, 1}, Case{u"2024/06/20240630.csv"_s, u"2024/07/20240701.csv"_s, 2},
          Case{u"log2024/Monat 12/20241231.csv"_s, u"log2025/Monat 01/20250101.csv"_s, 2}}) {
        const TLogFolder days;
        const QDate today = QDate::fromString(QFileInfo(c.today).baseName(), u"yyyyMMdd"_s);
        const QDate tomorrow = today.addDays(1);
        follow(days.Write(c.today, DayFile(today.year(), today.month(), today.day())));
        ASSERT_EQ(follower->Look().DaysAdded, 0) << qPrintable(c.today);
        const QString next = days.Write(c.tomorrow, DayFile(tomorrow.year(), tomorrow.month(), tomorrow.day()));
        const TFollowStep step = follower->Look();
        EXPECT_EQ(step.DaysAdded, 1) << qPrintable(c.tomorrow);
        EXPECT_FALSE(step.End) << qPrintable(c.tomorrow);
        EXPECT_TRUE(analysis->IsMultiDay()) << qPrintable(c.tomorrow);
        EXPECT_EQ(analysis->GetDayCount(), 2) << qPrintable(c.tomorrow);
        EXPECT_EQ(analysis->GetMonthCount(), c.months) << qPrintable(c.tomorrow);
        EXPECT_EQ(analysis->FileNames.back(), next);
        EXPECT_EQ(follower->FilePath(), next);
        // The new day's file is followed now.
        ASSERT_TRUE(
            Append(next, Record(tomorrow.toString(u"dd.MM.yyyy"_s).toLatin1() + " 18:00", {{T1, "50"}}) + "\r\n"));
        EXPECT_TRUE(follower->Look().DayGrew);
        EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 4u);
    }
}

// Some loggers date a day's first record with the day before: the day's date goes by its second record.
TEST_F(FollowerTest, ANextDayWhoseFirstRecordIsDatedTheDayBeforeWaitsForItsSecond)
{
    follow(folder.WriteDay(2024, 6, 14));
    const QString next = folder.Write(u"20240615.csv"_s, Lines({DayFirstHeader, Record("14.06.2024 00:00", {})}));
    EXPECT_EQ(follower->Look().DaysAdded, 0);
    ASSERT_TRUE(Append(next, Record("15.06.2024 00:01", {{T1, "3"}}) + "\r\n"));
    const TFollowStep step = follower->Look();
    ASSERT_EQ(step.DaysAdded, 1);
    EXPECT_EQ(analysis->LastDay()->StartDate, EncodeDate(2024, 6, 15));
}

TEST_F(FollowerTest, WhatEndsFollowing)
{
    struct Case
    {
        const char* name;
        std::function<bool(const QString& path)> change;
        TTextEntry reason;
    };
    for (const Case& c : {
             Case{"past the size limit",
                  [](const QString& path) { return WriteSparseFile(path, DayFile(2024, 6, 15), MaxLogFileSize + 1); },
                  TxtMsgFollowTooLarge},
             Case{"another day", [](const QString& path) { return WriteFile(path, DayFile(2024, 6, 16)); },
                  TxtMsgFollowedDayMoved},
         }) {
        const QString path = folder.WriteDay(2024, 6, 15);
        follow(path);
        ASSERT_TRUE(c.change(path)) << c.name;
        const TFollowStep step = follower->Look();
        ASSERT_TRUE(step.End) << c.name;
        EXPECT_EQ(step.End->Message(English), EnglishText(c.reason) + u"\n\n20240615.csv"_s) << c.name;
        // What was read stays.
        EXPECT_EQ(analysis->LastDay()->StartDate, EncodeDate(2024, 6, 15)) << c.name;
        EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 3u) << c.name;
    }
}

TEST_F(FollowerTest, AFileThatGoesLeavesWhatWasReadAndIsFollowedAgainWhenItComesBack)
{
    const QString path = folder.WriteDay(2024, 6, 15);
    follow(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(follower->Look().DayGrew);
    EXPECT_EQ(follower->FileState(), TLogFollower::TFileState::Gone);
    EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 3u);
    ASSERT_TRUE(WriteFile(path, DayFile(2024, 6, 15) + Record("15.06.2024 18:00", {{T1, "40"}}) + "\r\n"));
    EXPECT_TRUE(follower->Look().DayGrew);
    EXPECT_EQ(follower->FileState(), TLogFollower::TFileState::Present);
    EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 4u);
}

TEST_F(FollowerTest, AValueThatEndsTheReadingIsToldWithItsLine)
{
    const QString path = folder.WriteDay(2024, 6, 15);
    follow(path);
    ASSERT_TRUE(Append(path, "\r\n" + Record("15.06.2024 18:00", {{T1, "4.5"}}) + "\r\n"));
    const TFollowStep step = follower->Look();
    ASSERT_TRUE(step.CutOff);
    EXPECT_EQ(step.CutOff->Message(English),
              EnglishText(TxtMsgReadingStopped).arg(u"20240615.csv"_s, u"6"_s, EnglishText(TxtSensorT1)));
    ASSERT_EQ(analysis->ReadNotices.size(), 1u);
    // The reading of the file has ended: what comes after is not read.
    ASSERT_TRUE(Append(path, Record("15.06.2024 18:05", {{T1, "45"}}) + "\r\n"));
    EXPECT_FALSE(follower->Look().DayGrew);
}

// Bytes of an unfinished line, or empty lines, that a look read are not read again by the next: a line that grows by
// megabytes, or a file of many empty lines, costs each look only what came. A record written in place of bytes that
// were read, far from the ends that a look checks, shows it: read again, it would be the last record.
TEST_F(FollowTest, WhatALookReadIsNotReadAgain)
{
    struct Case
    {
        const char* name;
        QByteArray start;
        QByteArray held;
        QByteArray end;
        double lastValue;
    };
    const QByteArray established =
        Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "1"}}), Record("15.05.2008 00:01", {{T1, "2"}})});
    const Case cases[] = {
        {"an unfinished line", established + "15.05.2008 00:02;3", QByteArray(1 << 20, ';'), "\r\n", 3},
        {"empty lines before the records", DayFirstHeader + "\r\n", QByteArray(1 << 20, '\n'),
         Lines({Record("15.05.2008 00:00", {{T1, "4"}}), Record("15.05.2008 00:01", {{T1, "5"}})}), 5},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(u"20080515.csv"_s);
        ASSERT_TRUE(WriteFile(path, c.start));
        TReadingContext context;
        TGrowingLog log(path);
        log.Look(context);
        ASSERT_TRUE(Append(path, c.held)) << c.name;
        EXPECT_EQ(log.Look(context).Kind, TLogGrowth::TKind::Unchanged) << c.name;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(c.start.size() + c.held.size() / 2));
            const QByteArray record = "\n15.05.2008 00:05;9\n";
            ASSERT_EQ(file.write(record), record.size());
        }
        ASSERT_TRUE(Append(path, c.end)) << c.name;
        const TLogGrowth growth = log.Look(context);
        ASSERT_TRUE(growth.Day) << c.name;
        const TSeriesPoints& t1 = growth.Day->Channels[T1].Points;
        ASSERT_GT(t1.Count(), 0u) << c.name;
        EXPECT_EQ(t1.Y(t1.Count() - 1), c.lastValue) << c.name;
    }
}

// A day's file written anew with the next day's records ends following at the first look that sees it, whatever of it
// that look finds: nothing of the next day is taken, and what was read stays.
TEST_F(FollowerTest, AFileWrittenAnewWithAnotherDayEndsFollowingAtOnce)
{
    const QByteArray nextDay = DayFile(2024, 6, 16);
    const qsizetype firstRecordEnd = nextDay.indexOf("\r\n", nextDay.indexOf("00:00")) + 2;
    for (const qsizetype written : {firstRecordEnd, nextDay.size()}) {
        const QString path = folder.WriteDay(2024, 6, 15);
        follow(path);
        ASSERT_TRUE(WriteFile(path, nextDay.left(written)));
        const TFollowStep step = follower->Look();
        ASSERT_TRUE(step.End) << written;
        EXPECT_EQ(step.End->Message(English), EnglishText(TxtMsgFollowedDayMoved) + u"\n\n20240615.csv"_s);
        EXPECT_FALSE(step.DayGrew);
        EXPECT_EQ(AnalysisContent(*analysis), AnalysisContent(TLogAnalysis(folder.WriteDay(2024, 6, 15))));
    }
}

// The next day's file is taken only when its records are of the day its name says, as a range takes a day.
TEST_F(FollowerTest, ANextDayDatedOtherwiseThanItsNameEndsFollowingAndIsNotTaken)
{
    for (const QByteArray& records : {DayFile(9999, 12, 31), DayFile(2024, 6, 18), DayFile(2024, 6, 15)}) {
        const QString path = folder.WriteDay(2024, 6, 15);
        follow(path);
        folder.Write(u"20240616.csv"_s, records);
        const TFollowStep step = follower->Look();
        ASSERT_TRUE(step.End) << records.constData();
        EXPECT_EQ(step.End->Message(English), EnglishText(TxtMsgFollowNextDayMisdated) + u"\n\n20240616.csv"_s);
        EXPECT_EQ(step.DaysAdded, 0);
        EXPECT_EQ(analysis->GetDayCount(), 1);
        EXPECT_EQ(analysis->EndDate, EncodeDate(2024, 6, 15));
    }
}

// A followed file whose records are of the day before its name is not its own next day: the day after its name is.
TEST_F(FollowerTest, AMisdatedFollowedFileIsNotItsOwnNextDay)
{
    follow(folder.Write(u"20240615.csv"_s, DayFile(2024, 6, 14)));
    TFollowStep step = follower->Look();
    EXPECT_FALSE(step.End);
    folder.WriteDay(2024, 6, 16);
    step = follower->Look();
    EXPECT_FALSE(step.End);
    EXPECT_EQ(step.DaysAdded, 1);
    EXPECT_EQ(analysis->LastDay()->StartDate, EncodeDate(2024, 6, 16));
}

// Following an old day whose next days' files are there already catches up with all of them at once.
TEST_F(FollowerTest, EveryNextDayWhoseFileIsThereIsTaken)
{
    for (const int day : {11, 12, 13})
        folder.Write(u"2024/06/"_s + DayFileName(2024, 6, day), DayFile(2024, 6, day));
    folder.Write(u"2024/07/20240701.csv"_s, DayFile(2024, 7, 1));
    folder.Write(u"2024/06/20240630.csv"_s, DayFile(2024, 6, 30));
    follow(folder.Write(u"2024/06/20240610.csv"_s, DayFile(2024, 6, 10)));
    EXPECT_EQ(first.DaysAdded, 3);
    EXPECT_EQ(analysis->GetDayCount(), 4);
    EXPECT_EQ(follower->FilePath(), folder.filePath(u"2024/06/20240613.csv"_s));
    // The day after a gap is not the next day.
    EXPECT_EQ(follower->Look().DaysAdded, 0);
    folder.Write(u"2024/06/20240614.csv"_s, DayFile(2024, 6, 14));
    EXPECT_EQ(follower->Look().DaysAdded, 1);
    EXPECT_EQ(analysis->GetDayCount(), 5);
}

// A file emptied, or replaced by one without records yet, keeps what was read; the records that come then are read
// anew, and said so.
TEST_F(FollowerTest, AnEmptiedFileIsToldAndWhatComesThenIsReadAnew)
{
    const QString path = folder.WriteDay(2024, 6, 15);
    follow(path);
    ASSERT_TRUE(WriteFile(path, {}));
    TFollowStep step = follower->Look();
    EXPECT_TRUE(step.FileRewritten);
    EXPECT_FALSE(step.DayGrew);
    EXPECT_EQ(follower->FileState(), TLogFollower::TFileState::Empty);
    EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 3u);
    ASSERT_TRUE(WriteFile(path, DayFirstHeader + "\r\n"));
    EXPECT_FALSE(follower->Look().DayGrew);
    EXPECT_EQ(follower->FileState(), TLogFollower::TFileState::Empty);
    ASSERT_TRUE(Append(path, Record("15.06.2024 18:00", {{T1, "40"}}) + "\r\n"));
    step = follower->Look();
    EXPECT_TRUE(step.DayGrew);
    EXPECT_TRUE(step.FileRewritten);
    EXPECT_EQ(follower->FileState(), TLogFollower::TFileState::Present);
    EXPECT_EQ(analysis->LastDay()->Channels[T1].Points.Count(), 1u);
}

TEST(NewestLogFileTest, TheLatestDateInTheFolderOrItsYearAndMonthFolders)
{
    const TLogFolder flat;
    for (const QString& name :
         {u"20240613.csv"_s, u"20240615.CSV"_s, u"2024061.csv"_s, u"20249999.csv"_s, u"notes.txt"_s, u"20240614.csv"_s})
        flat.Write(name, "x");
    EXPECT_EQ(NewestLogFile(flat.path()), flat.filePath(u"20240615.CSV"_s));

    const TLogFolder nested;
    for (const QString& name : {u"2023/12/20231231.csv"_s, u"2024/01/20240102.csv"_s, u"2024/01/20240101.csv"_s})
        nested.Write(name, "x");
    EXPECT_EQ(NewestLogFile(nested.path()), nested.filePath(u"2024/01/20240102.csv"_s));

    const TLogFolder empty;
    empty.Write(u"2024/notes.txt"_s, "x");
    EXPECT_EQ(ErrorOf([&] { NewestLogFile(empty.path()); }),
              EnglishText(TxtMsgNoLogInFolder) + u"\n\n"_s + QDir::toNativeSeparators(empty.path()));
}

} // namespace
