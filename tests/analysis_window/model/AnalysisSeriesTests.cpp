// The series that show an analysis: only the days (or months) in view, an output in its lane, one legend entry a
// channel, the month totals, and the look the settings give.
#include "LogFixtures.h"

#include "AnalysisSeries.h"
#include "RangeLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Months May (3 days), June (none) and July (2 days) of 2008, each day with the same three records.
class AnalysisSeriesTest : public testing::Test
{
protected:
    // The days are written in date order. first keeps the first day's path and last ends with the
    // last, so the loaded range covers May to July with June empty.
    AnalysisSeriesTest()
    {
        QString first, last;
        for (const auto& [month, day] : {std::pair{5, 10}, {5, 11}, {5, 12}, {7, 1}, {7, 3}}) {
            last = folder.WriteDay(2008, month, day);
            if (first.isEmpty())
                first = last;
        }
        analysis = LoadLogs(first, last).Analysis;
    }

    TDataState show(TChannel channel, TDateTime from, TDateTime to)
    {
        return series.Show(*analysis, channel, from, to, settings, English);
    }
    // Months is indexed from May, with June at 1 holding no days. Index counts the days written in
    // that month, so day(5, 1) is May 11.
    const TDay& day(int month, int index) const { return *analysis->Months[month - 5]->Days[index]; }

    TLogFolder folder;
    std::unique_ptr<TLogAnalysis> analysis;
    TChart values;
    TChart outputs;
    ChildSettings settings;
    // series draws channel values into values and outputs into outputs, and Hide and Clear remove
    // from both.
    TAnalysisSeries series{values, outputs};
};

TEST_F(AnalysisSeriesTest, ShowingAStretchAddsOnlyTheDaysInIt)
{
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    // 06:00 to 18:00 of May 11 touches only that day, so one series results, and its first point
    // is May 11's first T1 point.
    EXPECT_EQ(show(T1, may11 + 0.25, may11 + 0.75), dsValues);
    ASSERT_EQ(values.Series().size(), 1u);
    EXPECT_EQ(values.Series().front()->Points().X(0), day(5, 1).Channels[T1].Points.X(0));
    EXPECT_TRUE(values.Series().front()->LegendVisible());
    series.Hide(T1);
    EXPECT_TRUE(values.Series().empty());
}

TEST_F(AnalysisSeriesTest, AStretchThatEndsOrStartsAtADaysEdgeLeavesTheDayOut)
{
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    struct Case
    {
        TDateTime from;
        TDateTime to;
        TDateTime shown;
    };
    // A stretch that ends at May 11 midnight shows May 10 alone. One that starts at May 12
    // midnight shows May 12 alone, so a day is left out when the stretch only touches its edge.
    for (const Case& c : {Case{may11 - 0.5, may11, may11 - 1}, Case{may11 + 1, may11 + 1.5, may11 + 1}}) {
        EXPECT_EQ(show(T1, c.from, c.to), dsValues);
        ASSERT_EQ(values.Series().size(), 1u);
        EXPECT_EQ(std::floor(values.Series().front()->Points().X(0)), c.shown);
    }
    // T2 is always empty in these files.
    EXPECT_EQ(show(T2, may11 - 0.5, may11 + 1.5), dsEmpty);
}

// An output's lanes once all kept their legend entry, so that a month listed "R2" once per day.
TEST_F(AnalysisSeriesTest, OnlyTheFirstShownSeriesTakesTheLegend)
{
    for (const auto& [channel, chart] : {std::pair{T1, &values}, std::pair{R2, &outputs}}) {
        // May 1 to August 1 covers all five written days, one series each, and only the first may
        // keep its legend entry.
        show(channel, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
        ASSERT_EQ(chart->Series().size(), 5u) << ChannelName(channel).toStdString();
        int inLegend = 0;
        for (const TSeries* shown : chart->Series())
            inLegend += shown->LegendVisible();
        EXPECT_EQ(inLegend, 1) << ChannelName(channel).toStdString();
        EXPECT_TRUE(chart->Series().front()->LegendVisible()) << ChannelName(channel).toStdString();
    }
}

TEST_F(AnalysisSeriesTest, OutputsAreShownByTheirLanesOnly)
{
    show(R2, EncodeDate(2008, 7, 1), EncodeDate(2008, 7, 2));
    EXPECT_TRUE(values.Series().empty());
    ASSERT_EQ(outputs.Series().size(), 1u);
    const TSeriesPoints& lane = outputs.Series().front()->Points();
    ASSERT_EQ(lane.Count(), 3u);
    // Y(1) is the second point of the lane, placed by LaneBase(1) and the offsets shown.
    EXPECT_EQ(lane.Y(1), LaneBase(1) + 100 * 0.1 + 0.5);
    series.Hide(R2);
    EXPECT_TRUE(outputs.Series().empty());
}

TEST_F(AnalysisSeriesTest, MonthTotalsHaveAPointAtNoonOfEveryDay)
{
    const TSeriesPoints may = MonthTotalPoints(*analysis->Months[0], Volume);
    // Every day of May has a point, not only written days. May 1 has no record and stays 0.
    ASSERT_EQ(may.Count(), 31u);
    EXPECT_DOUBLE_EQ(may.X(0), EncodeDate(2008, 5, 1) + 0.5);
    EXPECT_FLOAT_EQ(may.Y(0), 0);
    EXPECT_DOUBLE_EQ(may.X(9), EncodeDate(2008, 5, 10) + 0.5);
    // This is the total for May 10, the first written day.
    EXPECT_FLOAT_EQ(may.Y(9), 6 * 1440); // 6 l/min around the clock
    const TSeriesPoints july = MonthTotalPoints(*analysis->Months[2], Energy);
    ASSERT_EQ(july.Count(), 31u);
    // Y(1) is July 2, which has no file, so it is 0.
    EXPECT_FLOAT_EQ(july.Y(1), 0);
    EXPECT_TRUE(MonthTotalPoints(*analysis->Months[1], Volume).IsEmpty());
    // June holds no day: its totals show, and tell that there are none.
    EXPECT_EQ(show(Volume, EncodeDate(2008, 6, 1), EncodeDate(2008, 7, 1)), dsNone);
    EXPECT_EQ(show(Volume, EncodeDate(2008, 6, 1), EncodeDate(2008, 7, 2)), dsValues);
    EXPECT_EQ(values.Series().size(), 2u);
}

TEST(MonthTotals, ALeapFebruaryHasAPointForEachOfItsDays)
{
    const TLogFolder folder;
    const std::unique_ptr<TLogAnalysis> analysis =
        LoadLogs(folder.WriteDay(2024, 2, 28), folder.WriteDay(2024, 3, 1)).Analysis;
    ASSERT_TRUE(analysis);
    const TSeriesPoints february = MonthTotalPoints(*analysis->Months[0], Volume);
    // February 2024 is a leap month, so it has 29 points. Only February 28 was written, which
    // makes the 29th day 0.
    ASSERT_EQ(february.Count(), 29u);
    EXPECT_FLOAT_EQ(february.Y(27), 6 * 1440);
    EXPECT_FLOAT_EQ(february.Y(28), 0);
}

TEST_F(AnalysisSeriesTest, ClearingEmptiesTheCharts)
{
    for (TChannel channel : {T1, Volume, R1})
        show(channel, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
    EXPECT_FALSE(values.Series().empty());
    EXPECT_FALSE(outputs.Series().empty());
    series.Clear();
    EXPECT_TRUE(values.Series().empty());
    EXPECT_TRUE(outputs.Series().empty());
}

TEST_F(AnalysisSeriesTest, TheSettingsGiveTheLook)
{
    settings.FlowColor = 0x123456;
    settings.R1Color = 0x00FF00;
    settings.R1Label = QStringLiteral("Pump");
    settings.LineWidth = 3;
    // With RShowBars false the R1 lane is drawn as stair lines; OthersShowBars makes Flow bars.
    settings.RShowBars = false;
    settings.OthersShowBars = true;
    const TDateTime may10 = EncodeDate(2008, 5, 10);
    show(Flow, may10, may10 + 1);
    show(R1, may10, may10 + 1);
    show(Volume, may10, may10 + 1);
    // Flow and the Volume month bars go to values; R1 goes to outputs.
    ASSERT_EQ(values.Series().size(), 2u);
    const TSeries& flow = *values.Series()[0];
    EXPECT_EQ(flow.Kind(), TSeriesKind::Bar);
    EXPECT_EQ(flow.BarBase(), 0);
    EXPECT_FALSE(flow.BarOutline());
    EXPECT_EQ(flow.Colour(), 0x123456u);
    // Unlike the day series, the monthly bars keep their outline.
    EXPECT_TRUE(values.Series()[1]->BarOutline());
    const TSeries& lane = *outputs.Series().front();
    EXPECT_EQ(lane.Kind(), TSeriesKind::Line);
    EXPECT_TRUE(lane.Stairs());
    EXPECT_EQ(lane.Colour(), 0x00FF00u);
    EXPECT_EQ(lane.Title(), u"Pump");
    EXPECT_EQ(lane.LineWidth(), 3);

    // Each field goes to its channel by name: the record keeps Volume before Power.
    settings.PowerLabel = QStringLiteral("Leistung Kollektor");
    settings.RShowBars = true;
    show(Power, may10, may10 + 1);
    // ApplySettings restyles the shown series. Power takes its label and Volume the French text,
    // which shows that each title goes to its own channel. The R1 lane becomes bars standing on
    // LaneBase(0).
    series.ApplySettings(settings, TLanguage(RowFrench));
    EXPECT_EQ(values.Series().back()->Title(), u"Leistung Kollektor");
    EXPECT_EQ(values.Series()[1]->Title(), GetTextOfRow(RowFrench, TxtVolume));
    const TSeries& bars = *outputs.Series().front();
    EXPECT_EQ(bars.Kind(), TSeriesKind::Bar);
    EXPECT_EQ(bars.BarBase(), LaneBase(0));
    EXPECT_FALSE(bars.BarOutline());
}

} // namespace
