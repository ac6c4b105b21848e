/*
 * Tests loading logged day files into a log analysis, either one file or a range of days across
 * months. The checks cover day and month counts, the index queries between days, months and dates
 * with their out-of-range errors, the failures reported per file, and notices for files read only
 * in part. The fixtures write files into a temporary log folder. A range is opened by building the
 * analysis from the first file's prepared reader and then adding every file, the first included,
 * collecting each failure's English message in order.
 */
#include "LogFixtures.h"

#include "Error.h"
#include "LogAnalysis.h"
#include "TextTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// T2 and T1 swapped: the analysis rejects this as a log file only when it is the first file read.
const QByteArray wrongOrderHeader = "dd.mm.yy hh:mm;T2;T1;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";

class AnalysisTest : public testing::Test
{
protected:
    void TearDown() override { analysis.reset(); }

    // A range analysis of the files, each added in the order given; the failures in English.
    void openRange(TDateTime first, TDateTime last, const QStringList& files)
    {
        // The constructor gets a reader prepared on the first file, so the list must not be empty.
        // The loop then adds every file, the first too, so each file's failure lands in reported.
        analysis =
            std::make_unique<TLogAnalysis>(first, last, unsigned(files.size()), TFileReader().Prepare(files.front()));
        for (const QString& file : files) {
            if (const std::optional<TError> failure = analysis->AddFile(file))
                reported << failure->Message(English);
        }
    }

    TLogFolder folder;
    std::unique_ptr<TLogAnalysis> analysis;
    QStringList reported;
};

TEST_F(AnalysisTest, OneFile)
{
    analysis = std::make_unique<TLogAnalysis>(folder.WriteDay(2008, 5, 15));
    EXPECT_EQ(analysis->GetDayCount(), 1);
    EXPECT_EQ(analysis->GetMonthCount(), 1);
    EXPECT_EQ(analysis->GetStartDate(0), EncodeDate(2008, 5, 15));
    EXPECT_EQ(analysis->GetFileName(0), folder.filePath(QStringLiteral("20080515.csv")));
    EXPECT_FALSE(analysis->IsMultiDay());
    // Each query beyond the one day or month fails with an Illegal State error whose number tells
    // the query apart.
    EXPECT_EQ(ErrorOf([&] { analysis->GetStartDate(1); }), u"Illegal State (6).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDateByMonthIndex(0); }), u"Illegal State (8).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetMonthIndexByDay(0); }), u"Illegal State (10).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDayIndexByMonth(0); }), u"Illegal State (12).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetFileName(1); }), u"Illegal State (5).");
    EXPECT_EQ(analysis->GetUnit(Energy), u"[kWh]");
    EXPECT_EQ(analysis->GetUnit(15), QString());

    // A further file replaces the day.
    EXPECT_FALSE(analysis->AddFile(folder.WriteDay(2008, 5, 16)));
    EXPECT_EQ(analysis->GetDayCount(), 1);
    EXPECT_EQ(analysis->GetStartDate(0), EncodeDate(2008, 5, 16));
}

TEST_F(AnalysisTest, OneFileFailures)
{
    // Builds a one-file analysis only to get the error its constructor throws.
    const auto open = [&](const QString& path) { return ErrorOf([&] { TLogAnalysis{path}; }); };
    const QString missing = folder.filePath(QStringLiteral("20080515.csv"));
    EXPECT_EQ(open(missing), QStringLiteral("Error occurred while opening file\n\n") + missing);
    EXPECT_EQ(open(folder.Write(QStringLiteral("order.csv"), DayFile(2008, 5, 15, wrongOrderHeader))),
              EnglishText(TxtMsgInvalidLogFile));
    EXPECT_EQ(open(folder.Write(QStringLiteral("empty.csv"), "")), EnglishText(TxtMsgNoMeasuredValues));
    EXPECT_EQ(open(folder.Write(QStringLiteral("header.csv"), DayFirstHeader + "\r\n")),
              EnglishText(TxtMsgNoMeasuredValues));
}

TEST_F(AnalysisTest, EmptyFirstLineIsAcceptedForOneFileButNotForARange)
{
    // A leading empty line is accepted when the file is opened alone, but the range constructor
    // rejects the same file as invalid.
    const QString path = folder.Write(QStringLiteral("20080515.csv"), "\r\n" + DayFile(2008, 5, 15));
    EXPECT_EQ(TLogAnalysis(path).GetDayCount(), 1);
    EXPECT_EQ(ErrorOf([&] {
                  TLogAnalysis(EncodeDate(2008, 5, 15), EncodeDate(2008, 5, 16), 2, TFileReader().Prepare(path));
              }),
              EnglishText(TxtMsgInvalidLogFile));
}

TEST_F(AnalysisTest, RangeOverThreeMonthsCountsOnlyMonthsWithDays)
{
    const QStringList files = {folder.WriteDay(2008, 1, 28), folder.WriteDay(2008, 1, 30), folder.WriteDay(2008, 3, 3)};
    openRange(EncodeDate(2008, 1, 28), EncodeDate(2008, 3, 3), files);
    EXPECT_TRUE(analysis->IsMultiDay());
    // Months holds all three calendar months of the range, February included, while the month
    // count and month indexes skip February, which has no day.
    EXPECT_EQ(analysis->Months.size(), 3u);
    EXPECT_EQ(analysis->GetMonthCount(), 2);
    EXPECT_EQ(analysis->GetDayCount(), 3);
    // Month index 1 is March, whose first loaded day is the third day overall, index 2.
    EXPECT_EQ(analysis->GetDateByMonthIndex(1), EncodeDate(2008, 3, 1));
    EXPECT_EQ(analysis->GetDayIndexByMonth(1), 2);
    EXPECT_EQ(analysis->GetMonthIndexByDay(2), 1);
    EXPECT_EQ(analysis->GetStartDate(2), EncodeDate(2008, 3, 3));
    EXPECT_EQ(analysis->FileNames, files);
    EXPECT_TRUE(reported.isEmpty());
}

// Days on 10, 11 and 12 May, none in June, on 1 and 3 July.
TEST_F(AnalysisTest, IndexQueriesOfARange)
{
    openRange(EncodeDate(2008, 5, 10), EncodeDate(2008, 7, 3),
              {folder.WriteDay(2008, 5, 10), folder.WriteDay(2008, 5, 11), folder.WriteDay(2008, 5, 12),
               folder.WriteDay(2008, 7, 1), folder.WriteDay(2008, 7, 3)});
    struct Case
    {
        int dayIndex;
        TDateTime startDate;
        int monthIndex;
    };
    // Day indexes run across months: days 0 to 2 are in May, 3 and 4 in July, and June, holding
    // none, gets no month index.
    for (const Case& c : {Case{0, EncodeDate(2008, 5, 10), 0}, Case{2, EncodeDate(2008, 5, 12), 0},
                          Case{3, EncodeDate(2008, 7, 1), 1}, Case{4, EncodeDate(2008, 7, 3), 1}}) {
        EXPECT_EQ(analysis->GetStartDate(c.dayIndex), c.startDate) << c.dayIndex;
        EXPECT_EQ(analysis->GetMonthIndexByDay(c.dayIndex), c.monthIndex) << c.dayIndex;
    }
    EXPECT_EQ(analysis->GetDayIndexByMonth(0), 0);
    EXPECT_EQ(analysis->GetDayIndexByMonth(1), 3);
    EXPECT_EQ(analysis->GetDateByMonthIndex(0), EncodeDate(2008, 5, 1));
    EXPECT_EQ(analysis->GetDateByMonthIndex(1), EncodeDate(2008, 7, 1));
    EXPECT_EQ(analysis->GetMonthCount(), 2);

    // Beyond the data.
    EXPECT_EQ(ErrorOf([&] { analysis->GetStartDate(5); }), u"Illegal State (6).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetMonthIndexByDay(5); }), u"Illegal State (11).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDayIndexByMonth(2); }), u"Illegal State (13).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDateByMonthIndex(2); }), u"Illegal State (9).");
}

TEST_F(AnalysisTest, RangeOverNewYearBuildsBothMonths)
{
    openRange(EncodeDate(2008, 12, 20), EncodeDate(2009, 1, 10),
              {folder.WriteDay(2008, 12, 20), folder.WriteDay(2009, 1, 10)});
    ASSERT_EQ(analysis->Months.size(), 2u);
    // The December month ends where January begins, and the second month carries its own year.
    EXPECT_EQ(analysis->Months[0]->EndDate, EncodeDate(2009, 1, 1));
    EXPECT_TRUE(analysis->Months[1]->IsMonth(1, 2009));
}

TEST_F(AnalysisTest, FailingFilesOfARangeAreReportedAndTheRestLoads)
{
    const QStringList files = {folder.WriteDay(2008, 5, 1),
                               folder.filePath(QStringLiteral("20080502.csv")), // missing
                               folder.Write(QStringLiteral("20080503.csv"), ""),
                               folder.Write(QStringLiteral("20080504.csv"), DayFile(2008, 5, 4, wrongOrderHeader)),
                               folder.WriteDay(2008, 7, 1), // outside the range's months
                               folder.Write(QStringLiteral("20080505.csv"), DayFile(2008, 5, 1)), // a copy of 1 May
                               folder.WriteDay(2008, 5, 6)};
    openRange(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 6), files);
    // Three files are kept: the first, the one with the wrong column order, and the last. The
    // missing, empty, other-month and duplicate files each leave one message.
    EXPECT_EQ(analysis->GetDayCount(), 3); // the wrong column order only matters for the first file
    EXPECT_EQ(analysis->FileNames, (QStringList{files[0], files[3], files[6]}));
    // The file dated in July once gave nothing but "Illegal State (4).", the copy of a day counted that day twice.
    EXPECT_EQ(reported, (QStringList{QStringLiteral("Error occurred while opening file\n\n20080502.csv"),
                                     EnglishText(TxtMsgNoMeasuredValues),
                                     EnglishText(TxtMsgFileOfOtherMonth) + QStringLiteral("\n\n20080701.csv"),
                                     EnglishText(TxtMsgDayAlreadyLoaded) + QStringLiteral("\n\n20080505.csv")}));
    // 6 × 1440 = 8640 is the sum from the first day's one file; counting its copy as well would
    // make it larger.
    EXPECT_DOUBLE_EQ(analysis->Months[0]->Days[0]->VolumeSum, 6 * 1440);
}

TEST_F(AnalysisTest, FileReadOnlyInPartLeavesANoticeWithItsLineAndField)
{
    // The line counts as an editor counts: empty lines and every kind of line end.
    const QByteArray cutOff = DayFirstHeader + "\r\n\r\n" + Record("15.05.2008 00:00", {{T1, "1"}, {Flow, "6"}}) +
                              "\r" + Record("15.05.2008 00:01", {{T1, "2"}, {Flow, "6"}}) + "\n\n" +
                              Record("15.05.2008 00:02", {{T1, "3"}, {Flow, "1.234,5"}}) + "\r\n" +
                              Record("15.05.2008 00:03", {{T1, "4"}, {Flow, "6"}}) + "\r\n";
    const QString first = folder.WriteDay(2008, 5, 14);
    const QString partial = folder.Write(DayFileName(2008, 5, 15), cutOff);
    const QString nulBlock = folder.Write(DayFileName(2008, 5, 16), DayFile(2008, 5, 16) + QByteArray(4096, '\0'));
    openRange(EncodeDate(2008, 5, 14), EncodeDate(2008, 5, 16), {first, partial, nulBlock});
    // Files read only in part are not failures: nothing is reported and all three days load.
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(analysis->GetDayCount(), 3);
    ASSERT_EQ(analysis->ReadNotices.size(), 2u);
    EXPECT_EQ(analysis->ReadNotices[0].File, partial);
    EXPECT_EQ(analysis->ReadNotices[0].Line, 6u);
    EXPECT_EQ(analysis->ReadNotices[0].Channel, Flow);
    // The second notice belongs to the file followed by NUL bytes, in reading order, and names T1.
    EXPECT_EQ(analysis->ReadNotices[1].Line, 5u);
    EXPECT_EQ(analysis->ReadNotices[1].Channel, T1);
    EXPECT_EQ(analysis->ReadNotices[0].Message(English),
              u"20080515.csv, line 6: the value of \"Flow rate\" is not a number. The file was read only up to there.");
    // The combined message is the first notice followed by a count of the other files; with no
    // notices it is empty.
    EXPECT_EQ(ReadNoticesMessage(analysis->ReadNotices, English),
              analysis->ReadNotices[0].Message(English) + QStringLiteral(" Further files with such a notice: 1"));
    EXPECT_EQ(ReadNoticesMessage({}, English), QString());

    // A one-file analysis has the notice of its one file.
    analysis = std::make_unique<TLogAnalysis>(partial);
    ASSERT_EQ(analysis->ReadNotices.size(), 1u);
    EXPECT_EQ(analysis->ReadNotices[0].Line, 6u);
    // Adding a file replaces the one-file analysis's day, and its notices go with it.
    EXPECT_FALSE(analysis->AddFile(first));
    EXPECT_TRUE(analysis->ReadNotices.empty());
}

TEST_F(AnalysisTest, RangeWhoseFirstFileFailsAfterItsHeaderStaysEmpty)
{
    const QString headerOnly = folder.Write(QStringLiteral("20080501.csv"), DayFirstHeader + "\r\n");
    openRange(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 2), {headerOnly});
    EXPECT_EQ(reported, QStringList{EnglishText(TxtMsgNoMeasuredValues)});
    // The first file fails after its header, so the range has no day and no month, and day queries
    // fail as for an empty analysis.
    EXPECT_EQ(analysis->GetDayCount(), 0);
    EXPECT_EQ(analysis->GetMonthCount(), 0);
    EXPECT_EQ(ErrorOf([&] { analysis->GetStartDate(0); }), u"Illegal State (6).");
}

TEST_F(AnalysisTest, PowerUnitsFromTheHeader)
{
    const QByteArray header = "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P[MBtu/h];R1;R2;R3;R!";
    analysis = std::make_unique<TLogAnalysis>(folder.WriteDay(2008, 5, 15, header));
    // The power unit comes from the header's P column, and energy's unit is derived from it
    // without the /h.
    EXPECT_EQ(analysis->GetUnit(Power), u"[MBtu/h]");
    EXPECT_EQ(analysis->GetUnit(Energy), u"[MBtu]");
}

} // namespace
