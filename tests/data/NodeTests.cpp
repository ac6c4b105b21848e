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
        months.push_back(std::make_unique<TMonth>(5, 2008, nullptr, &values));
        months.push_back(std::make_unique<TMonth>(6, 2008, months[0].get(), &values));
        months.push_back(std::make_unique<TMonth>(7, 2008, months[1].get(), &values));
        for (const auto& [month, day] : {std::pair{5, 10}, {5, 11}, {5, 12}, {7, 1}, {7, 3}})
            months[month == 5 ? 0 : 2]->AddDay(parsedDay(2008, month, day));
    }
    ~MonthChainTest() override { months.clear(); }

    std::unique_ptr<TDay> parsedDay(int year, int month, int day)
    {
        TLogLines lines(DayFile(year, month, day));
        lines.TakeFirst();
        auto node = std::make_unique<TDay>(EncodeDate(year, month, day), &values, &outputs);
        ParseLines(*node, lines, false);
        return node;
    }

    TMonth& first() { return *months.front(); }

    TChart values;
    TChart outputs;
    std::vector<std::unique_ptr<TMonth>> months;
};

TEST_F(MonthChainTest, IndexQueries)
{
    struct Case
    {
        int dayIndex;
        TDateTime startDate;
        int monthIndex;
    };
    for (const Case& c : {Case{0, EncodeDate(2008, 5, 10), 0}, Case{2, EncodeDate(2008, 5, 12), 0},
                          Case{3, EncodeDate(2008, 7, 1), 1}, Case{4, EncodeDate(2008, 7, 3), 1}}) {
        EXPECT_EQ(first().GetStartDate(c.dayIndex), c.startDate) << c.dayIndex;
        EXPECT_EQ(first().GetMonthIndexByDay(c.dayIndex), c.monthIndex) << c.dayIndex;
    }
    EXPECT_EQ(first().GetDayIndexByMonth(0), 0);
    EXPECT_EQ(first().GetDayIndexByMonth(1), 3);
    EXPECT_EQ(first().GetDateByMonthIndex(0), EncodeDate(2008, 5, 1));
    EXPECT_EQ(first().GetDateByMonthIndex(1), EncodeDate(2008, 7, 1));
    EXPECT_EQ(first().CountMonthsWithDays(), 2);
}

TEST_F(MonthChainTest, IndexQueriesBeyondTheData)
{
    EXPECT_EQ(ErrorOf([&] { first().GetStartDate(5); }), u"Illegal State(41)");
    EXPECT_EQ(ErrorOf([&] { first().GetMonthIndexByDay(5); }), u"TMonth::GetMonthIndexByDay - Reached End of Data");
    EXPECT_EQ(ErrorOf([&] { first().GetDayIndexByMonth(2); }), u"TMonth::GetDayIndexByMonth - Reached End of Data");
    EXPECT_EQ(ErrorOf([&] { first().GetDateByMonthIndex(2); }), u"GetDateByMonthIndex - Reached End of Data");
    TMonth empty(8, 2008, nullptr, &values);
    EXPECT_EQ(ErrorOf([&] { empty.GetStartDate(0); }), u"TMonth->GetStartDate(Index) - Index out of Bounds Exception");
}

TEST_F(MonthChainTest, ShowingAWindowAddsOnlyTheDaysInIt)
{
    TDataState best = dsNone;
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    first().ShowChannel(values, T1, best, true, may11 + 0.25, may11 + 0.75);
    ASSERT_EQ(values.Series().size(), 1u);
    TDay* second = first().FirstDay->Next;
    EXPECT_EQ(values.Series().front(), second->Channels[T1].Series.get());
    EXPECT_TRUE(second->Channels[T1].Series->LegendVisible());
    EXPECT_EQ(best, dsValues);
    EXPECT_TRUE(first().Shown[T1]);

    first().HideChannel(T1);
    EXPECT_TRUE(values.Series().empty());
    EXPECT_FALSE(first().Shown[T1]);
}

TEST_F(MonthChainTest, WindowBoundsAreExclusiveAtTheDayEdges)
{
    const TDateTime may11 = EncodeDate(2008, 5, 11);
    TDataState best = dsNone;
    // Ends exactly where 11 May starts, starts exactly where it ends.
    first().ShowChannel(values, T2, best, true, may11 - 0.5, may11);
    first().ShowChannel(values, T2, best, true, may11 + 1, may11 + 1.5);
    EXPECT_EQ(values.Series().size(), 2u); // 10 and 12 May only
    EXPECT_EQ(best, dsEmpty);              // T2 is always empty in these files
    EXPECT_FALSE(first().FirstDay->Next->Channels[T2].InChart());
}

TEST_F(MonthChainTest, OnlyTheFirstShownSeriesTakesTheLegend)
{
    // An output's lanes once all kept their legend entry, so that a month listed "R2" once per day.
    for (const auto& [channel, chart] : {std::pair{T1, &values}, std::pair{R2, &outputs}}) {
        TDataState best = dsNone;
        first().ShowChannel(values, channel, best, true, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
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
    TDataState best = dsNone;
    first().ShowChannel(values, R2, best, true, EncodeDate(2008, 7, 1), EncodeDate(2008, 7, 2));
    EXPECT_TRUE(values.Series().empty());
    ASSERT_EQ(outputs.Series().size(), 1u);
    EXPECT_EQ(outputs.Series().front(), months[2]->FirstDay->Lanes[1].Series.get());
    first().HideChannel(R2);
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

TEST_F(MonthChainTest, DestroyingADayRelinksTheChain)
{
    TDay* middle = first().FirstDay->Next;
    TDay* last = middle->Next;
    TDataState best = dsNone;
    first().ShowChannel(values, T1, best, true, EncodeDate(2008, 5, 1), EncodeDate(2008, 6, 1));
    delete middle;
    EXPECT_EQ(first().DayCount, 2);
    EXPECT_EQ(first().FirstDay->Next, last);
    EXPECT_EQ(last->Prev, first().FirstDay);
    EXPECT_EQ(values.Series().size(), 2u);
    delete first().FirstDay;
    EXPECT_EQ(first().FirstDay, last);
}

TEST_F(MonthChainTest, DestroyingTheMonthsEmptiesTheCharts)
{
    TDataState best = dsNone;
    first().ShowChannel(values, T1, best, true, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
    first().ShowChannel(values, Volume, best, true, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
    first().ShowChannel(values, R1, best, true, EncodeDate(2008, 5, 1), EncodeDate(2008, 8, 1));
    EXPECT_FALSE(values.Series().empty());
    months.clear();
    EXPECT_TRUE(values.Series().empty());
    EXPECT_TRUE(outputs.Series().empty());
}

TEST(MonthNode, CalendarBoundsAndFailures)
{
    TChart chart;
    TMonth february(2, 2024, nullptr, &chart);
    EXPECT_EQ(february.EndDate, EncodeDate(2024, 3, 1));
    TMonth december(12, 2023, nullptr, &chart);
    EXPECT_EQ(december.EndDate, EncodeDate(2024, 1, 1));
    EXPECT_EQ(ErrorOf([] { TMonth(1, 2024, nullptr, nullptr); }), u"Illegal State (30)");
    EXPECT_EQ(ErrorOf([&] { TMonth(13, 2024, nullptr, &chart); }), u"Illegal State(31).");
}

TEST(DayNode, ApplyingSettingsChangesOnlyWhatIsShown)
{
    TChart values, outputs;
    TDay day(EncodeDate(2008, 5, 15), &values, &outputs);
    TDataState best = dsNone;
    bool shown = false;
    day.ShowChannel(Flow, shown, best, true, day.StartDate, day.StartDate + 1);
    day.ShowChannel(R1, shown, best, true, day.StartDate, day.StartDate + 1);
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
