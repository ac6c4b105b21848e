#include "LogFixtures.h"

#include "Error.h"
#include "Month.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Months May (3 days), June (none) and July (2 days) of 2008, each day parsed from the same three records.
class MonthChainTest : public testing::Test
{
protected:
    MonthChainTest()
    {
        for (int month : {5, 6, 7})
            months.push_back(std::make_unique<TMonth>(month, 2008, values));
        for (const auto& [month, day] : {std::pair{5, 10}, {5, 11}, {5, 12}, {7, 1}, {7, 3}})
            months[month == 5 ? 0 : 2]->AddDay(parsedDay(2008, month, day));
    }
    ~MonthChainTest() override { months.clear(); }

    std::unique_ptr<TDay> parsedDay(int year, int month, int day)
    {
        TLogLines lines(DayFile(year, month, day));
        lines.TakeFirst();
        return std::make_unique<TDay>(TDayReader().Read(EncodeDate(year, month, day), lines.Lines(), tsDayFirst, false),
                                      values, outputs);
    }

    TMonth& first() { return *months.front(); }
    // Shows the channel over the window in every month, the first shown series taking the legend.
    TDataState show(TChannel channel, TDateTime windowStart, TDateTime windowEnd)
    {
        TDataState best = dsNone;
        bool legend = true;
        for (auto& month : months)
            legend = month->ShowChannel(values, channel, best, legend, windowStart, windowEnd);
        return best;
    }
    void hide(TChannel channel)
    {
        for (auto& month : months)
            month->HideChannel(channel);
    }

    TChart values;
    TChart outputs;
    std::vector<std::unique_ptr<TMonth>> months;
};

TEST_F(MonthChainTest, ShowingAWindowAddsOnlyTheDaysInIt)
{
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    const TDataState best = show(T1, may11 + 0.25, may11 + 0.75);
    ASSERT_EQ(values.Series().size(), 1u);
    const TDay* second = first().Days[1].get();
    EXPECT_EQ(values.Series().front(), second->Channels[T1].Series.get());
    EXPECT_TRUE(second->Channels[T1].Series->LegendVisible());
    EXPECT_EQ(best, dsValues);
    EXPECT_TRUE(first().Shown[T1]);

    hide(T1);
    EXPECT_TRUE(values.Series().empty());
    EXPECT_FALSE(first().Shown[T1]);
}

TEST_F(MonthChainTest, WindowBoundsAreExclusiveAtTheDayEdges)
{
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    // Ends exactly where 11 May starts, starts exactly where it ends.
    show(T2, may11 - 0.5, may11);
    const TDataState best = show(T2, may11 + 1, may11 + 1.5);
    EXPECT_EQ(values.Series().size(), 2u); // 10 and 12 May only
    EXPECT_EQ(best, dsEmpty);              // T2 is always empty in these files
    EXPECT_FALSE(first().Days[1]->Channels[T2].InChart());
}

TEST_F(MonthChainTest, OnlyTheFirstShownSeriesTakesTheLegend)
{
    // An output's lanes once all kept their legend entry, so that a month listed "R2" once per day.
    for (const auto& [channel, chart] : {std::pair{T1, &values}, std::pair{R2, &outputs}}) {
        show(channel, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
        ASSERT_EQ(chart->Series().size(), 5u) << ChannelName(channel).toStdString();
        int inLegend = 0;
        for (const TSeries* series : chart->Series())
            inLegend += series->LegendVisible();
        EXPECT_EQ(inLegend, 1) << ChannelName(channel).toStdString();
        EXPECT_TRUE(chart->Series().front()->LegendVisible()) << ChannelName(channel).toStdString();
    }
}

TEST_F(MonthChainTest, OutputsAreShownByTheirLanesOnly)
{
    show(R2, EncodeDate(2008, 7, 1), EncodeDate(2008, 7, 2));
    EXPECT_TRUE(values.Series().empty());
    ASSERT_EQ(outputs.Series().size(), 1u);
    EXPECT_EQ(outputs.Series().front(), months[2]->Days.front()->Lanes[1].Series.get());
    hide(R2);
    EXPECT_TRUE(outputs.Series().empty());
}

TEST_F(MonthChainTest, SumsHaveAPointAtNoonOfEveryDay)
{
    for (auto& month : months)
        month->BuildSums();
    const TSeriesPoints& may = first().SumSlot(Volume).Series->Points();
    ASSERT_EQ(may.Count(), 31u);
    EXPECT_DOUBLE_EQ(may.X(0), EncodeDate(2008, 5, 1) + 0.5);
    EXPECT_FLOAT_EQ(may.Y(0), 0);
    EXPECT_DOUBLE_EQ(may.X(9), EncodeDate(2008, 5, 10) + 0.5);
    EXPECT_FLOAT_EQ(may.Y(9), 6 * 1440); // 6 l/min around the clock
    const TSeriesPoints& july = months[2]->SumSlot(Energy).Series->Points();
    ASSERT_EQ(july.Count(), 31u);
    EXPECT_FLOAT_EQ(july.Y(1), 0);
    EXPECT_EQ(months[2]->SumSlot(Volume).State, dsValues);
    EXPECT_TRUE(months[1]->SumSlot(Volume).Series->Points().IsEmpty());
    EXPECT_EQ(months[1]->SumSlot(Volume).State, dsNone);
}

TEST_F(MonthChainTest, DestroyingTheMonthsEmptiesTheCharts)
{
    for (TChannel channel : {T1, Volume, R1})
        show(channel, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
    EXPECT_FALSE(values.Series().empty());
    months.clear();
    EXPECT_TRUE(values.Series().empty());
    EXPECT_TRUE(outputs.Series().empty());
}

TEST(MonthNode, CalendarBoundsAndFailures)
{
    TChart chart;
    TMonth february(2, 2024, chart);
    EXPECT_EQ(february.EndDate, EncodeDate(2024, 3, 1));
    TMonth december(12, 2023, chart);
    EXPECT_EQ(december.EndDate, EncodeDate(2024, 1, 1));
    EXPECT_EQ(ErrorOf([&] { TMonth(13, 2024, chart); }), u"Illegal State (31).");
}

TEST(DayNode, ApplyingSettingsChangesOnlyWhatIsShown)
{
    TChart values, outputs;
    TParsedDay empty;
    empty.StartDate = EncodeDate(2008, 5, 15);
    empty.EndDate = empty.StartDate + 1;
    TDay day(empty, values, outputs);
    TDataState best = dsNone;
    day.ShowChannel(Flow, best, true, day.StartDate, day.StartDate + 1);
    day.ShowChannel(R1, best, true, day.StartDate, day.StartDate + 1);
    day.ApplyChannelSettings(Flow, QStringLiteral("Flow"), false, true, 3, 0x123456);
    day.ApplyChannelSettings(R1, QStringLiteral("Pump"), false, true, 3, 0x00FF00);
    day.ApplyChannelSettings(T1, QStringLiteral("Collector"), false, true, 3, 0x0000FF);

    const TSeries& flow = *day.Channels[Flow].Series;
    EXPECT_EQ(flow.Kind(), TSeriesKind::Bar);
    EXPECT_EQ(flow.BarBase(), 0);
    EXPECT_EQ(flow.Colour(), 0x123456u);
    const TSeries& lane = *day.Lanes[0].Series;
    EXPECT_EQ(lane.Kind(), TSeriesKind::Line);
    EXPECT_TRUE(lane.Stairs());
    EXPECT_EQ(lane.Colour(), 0x00FF00u);
    EXPECT_EQ(lane.Title(), u"Pump");
    EXPECT_EQ(lane.LineWidth(), 3);
    // Not in a chart: title and width follow, the colour waits until the series is shown.
    const TSeries& t1 = *day.Channels[T1].Series;
    EXPECT_EQ(t1.Title(), u"Collector");
    EXPECT_EQ(t1.LineWidth(), 3);
    EXPECT_EQ(day.Channels[T1].Colour, TChannelSlot::NoColour);

    day.ApplyChannelSettings(R1, QStringLiteral("Pump"), true, true, 3, 0x00FF00);
    EXPECT_EQ(lane.Kind(), TSeriesKind::Bar);
    EXPECT_EQ(lane.BarBase(), LaneBase(0));
    EXPECT_FALSE(lane.BarOutline());
}

} // namespace
