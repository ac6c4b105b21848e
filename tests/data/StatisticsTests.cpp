// The figures of a stretch against values worked out by hand.
#include "LogFixtures.h"

#include "RangeLoader.h"
#include "Statistics.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDateTime at(int day, int hour, int minute)
{
    return EncodeDate(2008, 5, day) + hour * OneHour + minute * OneMinute;
}

class StatisticsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every ten minutes, then a gap of an hour; R1 on at the start, off, and on at half power.
        const QString first = folder.Write(
            DayFileName(2008, 5, 15),
            Lines({DayFirstHeader, Record("15.05.2008 00:00", {{T1, "10"}, {Flow, "6"}, {Power, "1,5"}, {R1, "100"}}),
                   Record("15.05.2008 00:10", {{T1, "20"}, {Flow, "6"}, {Power, "1,5"}, {R1, "0"}}),
                   Record("15.05.2008 00:30", {{T1, "40"}, {Flow, "0"}, {Power, "0"}, {R1, "50"}}),
                   Record("15.05.2008 01:30", {{T1, "10"}, {Flow, "0"}, {Power, "0"}, {R1, "0"}})}));
        // On at midnight: a start of its own day.
        const QString last = folder.Write(DayFileName(2008, 5, 16),
                                          Lines({DayFirstHeader, Record("16.05.2008 00:00", {{T1, "5"}, {R1, "100"}}),
                                                 Record("16.05.2008 00:10", {{T1, "5"}, {R1, "100"}})}));
        load = LoadLogs(first, last);
        ASSERT_TRUE(load.Analysis);
        days = load.Analysis->Days();
    }

    TLogFolder folder;
    TRangeLoad load;
    std::vector<const TDay*> days;
};

TEST_F(StatisticsTest, FiguresOfADayAndOfAZoomedStretch)
{
    const struct
    {
        const char* name;
        TDateTime from;
        TDateTime to;
        double minimum;
        TDateTime minimumAt;
        double maximum;
        TDateTime maximumAt;
        double mean;
        int onMinutes;
        int starts;
    } cases[] = {
        // The last record has nothing to hold until: (10·10 + 20·20 + 40·60) / 90 minutes.
        {"whole first day", at(15, 0, 0), at(16, 0, 0), 10, at(15, 0, 0), 40, at(15, 0, 30), 2900.0 / 90, 70, 2},
        // 10 holds in from before the stretch: (10·5 + 20·20 + 40·30) / 55 minutes; 00:00 is no start in it.
        {"00:05 to 01:00", at(15, 0, 5), at(15, 1, 0), 20, at(15, 0, 10), 40, at(15, 0, 30), 1650.0 / 55, 35, 1},
        {"both days", at(15, 0, 0), at(17, 0, 0), 5, at(16, 0, 0), 40, at(15, 0, 30), 2950.0 / 100, 80, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TChannelFigures t1 = FiguresOf(days, T1, c.from, c.to);
        ASSERT_TRUE(t1.HasValues);
        EXPECT_EQ(t1.Minimum, c.minimum);
        EXPECT_NEAR(t1.MinimumAt, c.minimumAt, 1e-9);
        EXPECT_EQ(t1.Maximum, c.maximum);
        EXPECT_NEAR(t1.MaximumAt, c.maximumAt, 1e-9);
        EXPECT_NEAR(t1.Mean, c.mean, 1e-6);
        const TChannelFigures r1 = FiguresOf(days, R1, c.from, c.to);
        EXPECT_NEAR(r1.OnTime, c.onMinutes * OneMinute, 1e-9);
        EXPECT_EQ(r1.Starts, c.starts);
    }
    // Nothing recorded in the stretch.
    EXPECT_FALSE(FiguresOf(days, T1, at(15, 2, 0), at(15, 3, 0)).HasValues);
    EXPECT_FALSE(FiguresOf(days, T2, at(15, 0, 0), at(16, 0, 0)).HasValues);
    // 40 holds until the last record, which holds no time.
    EXPECT_EQ(FiguresOf(days, T1, at(15, 1, 0), at(15, 2, 0)).Mean, 40);
    // Only the last record, with no time to weigh: its value.
    EXPECT_EQ(FiguresOf(days, T1, at(16, 0, 10), at(16, 1, 0)).Mean, 5);
}

TEST_F(StatisticsTest, TotalsOfWholeDaysAreTheDailyTotalsAndAStretchTakesItsShare)
{
    // Times are day counts: a minute is known to about 1e-11 of a day.
    constexpr double precision = 1e-6;
    for (const TDay* day : days) {
        EXPECT_NEAR(TotalOf(days, Volume, day->StartDate, day->EndDate), day->VolumeSum, precision);
        EXPECT_NEAR(TotalOf(days, Energy, day->StartDate, day->EndDate), day->EnergySum, precision);
    }
    EXPECT_NEAR(TotalOf(days, Volume, at(15, 0, 0), at(15, 0, 30)), 180, precision);
    EXPECT_NEAR(TotalOf(days, Volume, at(15, 0, 5), at(15, 1, 0)), 150, precision);
    EXPECT_NEAR(TotalOf(days, Energy, at(15, 0, 5), at(15, 1, 0)), 1.5 * 25 / 60, precision);
}

} // namespace
