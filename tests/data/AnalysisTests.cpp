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

const QByteArray wrongOrderHeader = "dd.mm.yy hh:mm;T2;T1;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";
// A header that names no timestamp style: its file reads in the style of the files before it.
const QByteArray styleLessHeader = "Zeit;T1;T2;T3;T4;T5;T6;Tds;V'[l/h];P[W];R1;R2;R3;R!";

/// Every date, total, state and point an analysis holds, one line a day, to compare two loads.
QStringList contentOf(const TLogAnalysis& analysis)
{
    QStringList content = analysis.FileNames;
    content << QStringList(analysis.Reading.Units.begin(), analysis.Reading.Units.end()).join(u' ');
    const auto pointsOf = [](const TSeriesPoints& points) {
        QString text;
        for (std::size_t i = 0; i < points.Count(); ++i)
            text += QStringLiteral(" %1:%2").arg(points.X(i), 0, 'g', 17).arg(points.Y(i), 0, 'g', 9);
        return text;
    };
    for (const TDay* day : analysis.Days()) {
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(day->StartDate, 0, 'g', 17)
                           .arg(day->VolumeSum, 0, 'g', 17)
                           .arg(day->EnergySum, 0, 'g', 17);
        for (const TChannelSlot& slot : day->Channels)
            line += QStringLiteral(" | %1").arg(int(slot.State)) + pointsOf(slot.Series->Points());
        for (const TChannelSlot& lane : day->Lanes)
            line += QStringLiteral(" |") + pointsOf(lane.Series->Points());
        content << line;
    }
    return content;
}

class AnalysisTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentTextRow(RowEnglish);
        SetApplicationErrorHandler([this](const TError& error) { reported << error.Message(); });
    }
    void TearDown() override
    {
        analysis.reset();
        SetApplicationErrorHandler({});
        SetCurrentTextRow(RowGerman);
    }

    QString write(const QString& relativePath, const QByteArray& content)
    {
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    QString writeDay(int year, int month, int day, const QByteArray& header = DayFirstHeader)
    {
        return write(DayFileName(year, month, day), DayFile(year, month, day, header));
    }

    void openRange(TDateTime first, TDateTime last, const QStringList& files)
    {
        analysis =
            std::make_unique<TLogAnalysis>(first, last, unsigned(files.size()), files.front(), &values, &outputs);
        for (qsizetype i = 1; i < files.size(); ++i) {
            try {
                analysis->AddFile(files[i]);
            } catch (const TError& error) {
                reported << error.Message();
            }
        }
        analysis->BuildSums();
    }

    QTemporaryDir folder;
    TChart values;
    TChart outputs;
    std::unique_ptr<TLogAnalysis> analysis;
    QStringList reported;
};

TEST_F(AnalysisTest, OneFile)
{
    analysis = std::make_unique<TLogAnalysis>(writeDay(2008, 5, 15), &values, &outputs);
    EXPECT_EQ(analysis->GetDayCount(), 1);
    EXPECT_EQ(analysis->GetMonthCount(), 1);
    EXPECT_EQ(analysis->GetStartDate(0), EncodeDate(2008, 5, 15));
    EXPECT_EQ(analysis->GetFileName(0), folder.filePath(QStringLiteral("20080515.csv")));
    EXPECT_FALSE(analysis->IsMultiDay());
    EXPECT_EQ(ErrorOf([&] { analysis->GetStartDate(1); }), u"Illegal State (6).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDateByMonthIndex(0); }), u"Illegal State (8).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetMonthIndexByDay(0); }), u"Illegal State (10).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetDayIndexByMonth(0); }), u"Illegal State (12).");
    EXPECT_EQ(ErrorOf([&] { analysis->GetFileName(1); }), u"Illegal State (5).");
    EXPECT_EQ(analysis->GetUnit(Energy), u"[kWh]");
    EXPECT_EQ(analysis->GetUnit(15), QString());

    // A further file replaces the day.
    analysis->AddFile(writeDay(2008, 5, 16));
    EXPECT_EQ(analysis->GetDayCount(), 1);
    EXPECT_EQ(analysis->GetStartDate(0), EncodeDate(2008, 5, 16));
}

TEST_F(AnalysisTest, OneFileFailures)
{
    const auto open = [&](const QString& path) { return ErrorOf([&] { TLogAnalysis(path, &values, &outputs); }); };
    const QString missing = folder.filePath(QStringLiteral("20080515.csv"));
    EXPECT_EQ(open(missing), QStringLiteral("Error occurred while opening file\n\n") + missing);
    EXPECT_EQ(open(write(QStringLiteral("order.csv"), DayFile(2008, 5, 15, wrongOrderHeader))),
              GetText(TxtMsgInvalidLogFile));
    EXPECT_EQ(open(write(QStringLiteral("empty.csv"), "")), GetText(TxtMsgNoMeasuredValues));
    EXPECT_EQ(open(write(QStringLiteral("header.csv"), DayFirstHeader + "\r\n")), GetText(TxtMsgNoMeasuredValues));
    EXPECT_EQ(ErrorOf([&] { TLogAnalysis(missing, nullptr, &outputs); }), u"Illegal State (2).");
    EXPECT_TRUE(values.Series().empty());
}

TEST_F(AnalysisTest, EmptyFirstLineIsAcceptedForOneFileButNotForARange)
{
    const QString path = write(QStringLiteral("20080515.csv"), "\r\n" + DayFile(2008, 5, 15));
    EXPECT_EQ(TLogAnalysis(path, &values, &outputs).GetDayCount(), 1);
    EXPECT_EQ(
        ErrorOf([&] { TLogAnalysis(EncodeDate(2008, 5, 15), EncodeDate(2008, 5, 16), 2, path, &values, &outputs); }),
        GetText(TxtMsgInvalidLogFile));
}

TEST_F(AnalysisTest, RangeOverThreeMonthsCountsOnlyMonthsWithDays)
{
    const QStringList files = {writeDay(2008, 1, 28), writeDay(2008, 1, 30), writeDay(2008, 3, 3)};
    openRange(EncodeDate(2008, 1, 28), EncodeDate(2008, 3, 3), files);
    EXPECT_TRUE(analysis->IsMultiDay());
    EXPECT_EQ(analysis->Months.size(), 3u);
    EXPECT_EQ(analysis->GetMonthCount(), 2);
    EXPECT_EQ(analysis->GetDayCount(), 3);
    EXPECT_EQ(analysis->GetDateByMonthIndex(1), EncodeDate(2008, 3, 1));
    EXPECT_EQ(analysis->GetDayIndexByMonth(1), 2);
    EXPECT_EQ(analysis->GetMonthIndexByDay(2), 1);
    EXPECT_EQ(analysis->GetStartDate(2), EncodeDate(2008, 3, 3));
    EXPECT_EQ(analysis->FileNames, files);
    EXPECT_TRUE(analysis->Months[1]->SumSlot(Volume).Series->Points().IsEmpty());
    EXPECT_TRUE(reported.isEmpty());
}

// Days on 10, 11 and 12 May, none in June, on 1 and 3 July.
TEST_F(AnalysisTest, IndexQueriesOfARange)
{
    openRange(EncodeDate(2008, 5, 10), EncodeDate(2008, 7, 3),
              {writeDay(2008, 5, 10), writeDay(2008, 5, 11), writeDay(2008, 5, 12), writeDay(2008, 7, 1),
               writeDay(2008, 7, 3)});
    struct Case
    {
        int dayIndex;
        TDateTime startDate;
        int monthIndex;
    };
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
    openRange(EncodeDate(2008, 12, 20), EncodeDate(2009, 1, 10), {writeDay(2008, 12, 20), writeDay(2009, 1, 10)});
    ASSERT_EQ(analysis->Months.size(), 2u);
    EXPECT_EQ(analysis->Months[0]->EndDate, EncodeDate(2009, 1, 1));
    EXPECT_TRUE(analysis->Months[1]->IsMonth(1, 2009));
}

TEST_F(AnalysisTest, LeapFebruaryHasASumPointForEachOfItsDays)
{
    openRange(EncodeDate(2024, 2, 28), EncodeDate(2024, 3, 1), {writeDay(2024, 2, 28), writeDay(2024, 3, 1)});
    const TSeriesPoints& february = analysis->Months[0]->SumSlot(Volume).Series->Points();
    ASSERT_EQ(february.Count(), 29u);
    EXPECT_FLOAT_EQ(february.Y(27), 6 * 1440);
    EXPECT_FLOAT_EQ(february.Y(28), 0);
    EXPECT_EQ(analysis->Months[0]->EndDate, EncodeDate(2024, 3, 1));
}

TEST_F(AnalysisTest, FailingFilesOfARangeAreReportedAndTheRestLoads)
{
    const QStringList files = {writeDay(2008, 5, 1),
                               folder.filePath(QStringLiteral("20080502.csv")), // missing
                               write(QStringLiteral("20080503.csv"), ""),
                               write(QStringLiteral("20080504.csv"), DayFile(2008, 5, 4, wrongOrderHeader)),
                               writeDay(2008, 7, 1), // outside the range's months
                               writeDay(2008, 5, 6)};
    openRange(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 6), files);
    EXPECT_EQ(analysis->GetDayCount(), 3); // the wrong column order only matters for the first file
    EXPECT_EQ(analysis->FileNames, (QStringList{files[0], files[3], files[5]}));
    // The file dated in July once gave nothing but "Illegal State (4).".
    EXPECT_EQ(reported, (QStringList{QStringLiteral("Error occurred while opening file\n\n20080502.csv"),
                                     GetText(TxtMsgNoMeasuredValues),
                                     GetText(TxtMsgFileOfOtherMonth) + QStringLiteral("\n\n20080701.csv")}));
}

TEST_F(AnalysisTest, FileTooLargeFailsAloneAndNamedWhereverItIs)
{
    const auto huge = [&](int day) {
        const QString path = folder.filePath(DayFileName(2008, 5, day));
        EXPECT_TRUE(WriteSparseFile(path, DayFile(2008, 5, day), qint64(300) << 20));
        return path;
    };
    const auto tooLarge = [](int day) {
        return GetText(TxtMsgFileTooLarge) + QStringLiteral("\n\n") + DayFileName(2008, 5, day);
    };
    const QStringList files = {huge(1), writeDay(2008, 5, 2), huge(3), writeDay(2008, 5, 4)};
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead);
        analysis = std::make_unique<TLogAnalysis>(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 4), 4, files[0], &values,
                                                  &outputs);
        if (readAhead)
            analysis->ReadAhead(files.mid(1));
        for (qsizetype i = 1; i < files.size(); ++i)
            ReportErrors([&] { analysis->AddFile(files[i]); });
        EXPECT_EQ(analysis->FileNames, (QStringList{files[1], files[3]}));
        EXPECT_EQ(std::exchange(reported, {}), (QStringList{tooLarge(1), tooLarge(3)}));
    }
    EXPECT_EQ(ErrorOf([&] { TLogAnalysis(files[2], &values, &outputs); }), tooLarge(3));
}

TEST_F(AnalysisTest, FileReadOnlyInPartLeavesANoticeWithItsLineAndField)
{
    // The line counts as an editor counts: empty lines and every kind of line end.
    const QByteArray cutOff = DayFirstHeader + "\r\n\r\n" + Record("15.05.2008 00:00", {{T1, "1"}, {Flow, "6"}}) +
                              "\r" + Record("15.05.2008 00:01", {{T1, "2"}, {Flow, "6"}}) + "\n\n" +
                              Record("15.05.2008 00:02", {{T1, "3"}, {Flow, "1.234,5"}}) + "\r\n" +
                              Record("15.05.2008 00:03", {{T1, "4"}, {Flow, "6"}}) + "\r\n";
    const QString first = writeDay(2008, 5, 14);
    const QString partial = write(DayFileName(2008, 5, 15), cutOff);
    const QString nulBlock = write(DayFileName(2008, 5, 16), DayFile(2008, 5, 16) + QByteArray(4096, '\0'));
    openRange(EncodeDate(2008, 5, 14), EncodeDate(2008, 5, 16), {first, partial, nulBlock});
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(analysis->GetDayCount(), 3);
    ASSERT_EQ(analysis->ReadNotices.size(), 2u);
    EXPECT_EQ(analysis->ReadNotices[0].File, partial);
    EXPECT_EQ(analysis->ReadNotices[0].Line, 6u);
    EXPECT_EQ(analysis->ReadNotices[0].Channel, Flow);
    EXPECT_EQ(analysis->ReadNotices[1].Line, 5u);
    EXPECT_EQ(analysis->ReadNotices[1].Channel, T1);
    EXPECT_EQ(analysis->ReadNotices[0].Message(),
              u"20080515.csv, line 6: the value of \"Flow rate\" is not a number. The file was read only up to there.");
    EXPECT_EQ(ReadNoticesMessage(analysis->ReadNotices),
              analysis->ReadNotices[0].Message() + QStringLiteral(" Further files with such a notice: 1"));
    EXPECT_EQ(ReadNoticesMessage({}), QString());

    // A one-file analysis has the notice of its one file.
    analysis = std::make_unique<TLogAnalysis>(partial, &values, &outputs);
    ASSERT_EQ(analysis->ReadNotices.size(), 1u);
    EXPECT_EQ(analysis->ReadNotices[0].Line, 6u);
    analysis->AddFile(first);
    EXPECT_TRUE(analysis->ReadNotices.empty());
}

TEST_F(AnalysisTest, ReadingAheadLoadsTheSameDaysAndReportsTheSameErrorsInFileOrder)
{
    const auto yearFirstDay = [](int day, const QByteArray& header) {
        const QByteArray date = "2008-05-" + QByteArray::number(day).rightJustified(2, '0');
        QByteArray lines = header + "\r\n";
        for (int hour = 0; hour < 24; hour += 3)
            lines += Record(date + ' ' + QByteArray::number(hour).rightJustified(2, '0') + ":00",
                            {{T1, QByteArray::number(hour) + ",5"}, {Flow, "300"}, {Power, "1500"}, {R1, "100"}}) +
                     "\r\n";
        return lines;
    };
    const QStringList files = {
        writeDay(2008, 5, 1),
        write(DayFileName(2008, 5, 2), yearFirstDay(2, YearFirstHeader)),
        write(DayFileName(2008, 5, 3), yearFirstDay(3, styleLessHeader)), // reads year-first, as the file before
        folder.filePath(DayFileName(2008, 5, 4)),                         // missing
        write(DayFileName(2008, 5, 5), ""),
        writeDay(2008, 7, 1),                  // outside the range's months, but its header is read
        writeDay(2008, 5, 7, styleLessHeader), // reads day-first, as the refused file before it says
        writeDay(2008, 5, 8),
        writeDay(2008, 5, 9, styleLessHeader),
        write(DayFileName(2008, 5, 10), DayFirstHeader + "\r\nno record\r\n")};
    const TDateTime first = EncodeDate(2008, 5, 1), last = EncodeDate(2008, 5, 10);

    // File by file as always, then read ahead, then read ahead but with a file left out on the way.
    openRange(first, last, files);
    const QStringList expectedContent = contentOf(*analysis);
    const QStringList expectedErrors = std::exchange(reported, {});
    EXPECT_EQ(analysis->GetDayCount(), 6);
    EXPECT_EQ(expectedErrors.size(), 4);
    for (const qsizetype leftOut : {qsizetype(-1), qsizetype(4)}) {
        TChart aheadValues, aheadOutputs;
        auto ahead = std::make_unique<TLogAnalysis>(first, last, unsigned(files.size()), files.front(), &aheadValues,
                                                    &aheadOutputs);
        ahead->ReadAhead(files.mid(1));
        for (qsizetype i = 1; i < files.size(); ++i) {
            if (i == leftOut)
                continue;
            try {
                ahead->AddFile(files[i]);
            } catch (const TError& error) {
                reported << error.Message();
            }
        }
        ahead->BuildSums();
        if (leftOut < 0) {
            EXPECT_EQ(contentOf(*ahead), expectedContent);
            EXPECT_EQ(std::exchange(reported, {}), expectedErrors);
        } else {
            // The empty file's error is missing, and nothing else differs.
            QStringList errors = expectedErrors;
            errors.removeOne(GetText(TxtMsgNoMeasuredValues));
            EXPECT_EQ(contentOf(*ahead), expectedContent);
            EXPECT_EQ(std::exchange(reported, {}), errors);
        }
    }
}

TEST_F(AnalysisTest, ARangeLeftWhileItsFilesAreReadAheadStopsReading)
{
    QStringList files;
    for (int day = 1; day <= 28; ++day)
        files << writeDay(2008, 2, day);
    analysis = std::make_unique<TLogAnalysis>(EncodeDate(2008, 2, 1), EncodeDate(2008, 2, 28), unsigned(files.size()),
                                              files.front(), &values, &outputs);
    analysis->ReadAhead(files.mid(1));
    analysis->AddFile(files[1]);
    analysis.reset();
    EXPECT_TRUE(values.Series().empty());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(AnalysisTest, RangeWhoseFirstFileFailsAfterItsHeaderStaysEmpty)
{
    const QString headerOnly = write(QStringLiteral("20080501.csv"), DayFirstHeader + "\r\n");
    analysis = std::make_unique<TLogAnalysis>(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 2), 2, headerOnly, &values,
                                              &outputs);
    EXPECT_EQ(reported, QStringList{GetText(TxtMsgNoMeasuredValues)});
    EXPECT_EQ(analysis->GetDayCount(), 0);
    EXPECT_EQ(analysis->GetMonthCount(), 0);
    EXPECT_EQ(ErrorOf([&] { analysis->GetStartDate(0); }), u"Illegal State (6).");
    EXPECT_EQ(ErrorOf([&] { TLogAnalysis(0, 1, 2, headerOnly, &values, nullptr); }), u"Illegal State (1).");
}

TEST_F(AnalysisTest, ShowAndHideOverATimeWindow)
{
    openRange(EncodeDate(2008, 5, 14), EncodeDate(2008, 5, 16),
              {writeDay(2008, 5, 14), writeDay(2008, 5, 15), writeDay(2008, 5, 16)});
    TDataState best = dsNone;
    const TDateTime may15 = EncodeDate(2008, 5, 15);
    analysis->ShowChannel(values, T1, best, may15 + 0.25, may15 + 0.75);
    EXPECT_EQ(best, dsValues);
    EXPECT_EQ(values.Series().size(), 1u);
    best = dsNone;
    analysis->ShowChannel(values, T3, best, may15, may15 + 2);
    EXPECT_EQ(best, dsEmpty); // T3 is always empty in these files
    analysis->ShowChannel(values, Volume, best, may15, may15 + 1);
    EXPECT_EQ(best, dsValues);
    EXPECT_EQ(values.Series().size(), 4u);
    for (TChannel channel : {T1, T3, Volume})
        analysis->HideChannel(values, channel);
    EXPECT_TRUE(values.Series().empty());
}

TEST_F(AnalysisTest, SettingsAreMatchedToChannelsByName)
{
    analysis = std::make_unique<TLogAnalysis>(writeDay(2008, 5, 15), &values, &outputs);
    TDataState best = dsNone;
    analysis->ShowChannel(values, Power, best, 0, 1e6);
    analysis->ShowChannel(values, Energy, best, 0, 1e6);
    ChildSettings settings;
    settings.PowerLabel = QStringLiteral("Leistung Kollektor");
    settings.PowerColor = 0x0000FF;
    settings.VolumeColor = 0x00FF00;
    settings.OthersShowBars = false;
    SetCurrentTextRow(RowFrench);
    analysis->ApplySettings(settings);
    const TDay& day = *analysis->SingleDay;
    EXPECT_EQ(day.Channels[Power].Series->Title(), u"Leistung Kollektor");
    EXPECT_EQ(day.Channels[Power].Series->Colour(), 0x0000FFu);
    EXPECT_EQ(day.Channels[Power].Series->Kind(), TSeriesKind::Line);
    EXPECT_EQ(day.Channels[Energy].Series->Title(), GetTextOfRow(RowFrench, TxtEnergy));
    EXPECT_EQ(day.Channels[Volume].Series->Title(), GetTextOfRow(RowFrench, TxtVolume));
}

TEST_F(AnalysisTest, PowerUnitsFromTheHeader)
{
    const QByteArray header = "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P[MBtu/h];R1;R2;R3;R!";
    analysis = std::make_unique<TLogAnalysis>(writeDay(2008, 5, 15, header), &values, &outputs);
    EXPECT_EQ(analysis->GetUnit(Power), u"[MBtu/h]");
    EXPECT_EQ(analysis->GetUnit(Energy), u"[MBtu]");
}

} // namespace
