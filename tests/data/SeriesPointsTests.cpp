/*
 * Tests TSeriesPoints, which reads its points from keys and values that copies and mapped lanes
 * can share. Keys are a day plus offsets in seconds. Values are whole numbers with a count of
 * decimals, stored in 8 or 16 bits, with markers for a gap and for negative zero. The tests check
 * reading, mapping, that changing one series leaves the others sharing its storage as they were,
 * and that Summary matches a pass over the points.
 */
#include "SeriesPoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Only the offsets from this day matter to the tests.
constexpr TDateTime day = 39583;

// Three points on shared keys, the middle one after a gap marker: 2.5, gap, -0, 12.0 as decimals of one place.
struct SharedPoints
{
    std::shared_ptr<TPointKeys> keys = std::make_shared<TPointKeys>(TPointKeys{day, {0, 60, 60, 120}});
    std::shared_ptr<TPointValues> values = std::make_shared<TPointValues>(
        TPointValues{{}, {25, TPointValues::Gap<std::int16_t>, TPointValues::NegativeZero<std::int16_t>, 120}, {}, 1});
    TSeriesPoints points{keys, values};
};

// The values, a gap marker as infinity so that gaps compare equal.
std::vector<double> valuesOf(const TSeriesPoints& points)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < points.Count(); ++i)
        values.push_back(points.IsGap(i) ? INFINITY : points.Y(i));
    return values;
}

TEST(SeriesPoints, DecimalsReadAsTheirValuesAndTheMapFollowsThem)
{
    const SharedPoints shared;
    EXPECT_EQ(shared.points.Count(), 4u);
    // Offsets count seconds: 60 s is 1/1440 of a day.
    EXPECT_NEAR(shared.points.X(2), day + 1.0 / 1440, 1e-9);
    EXPECT_DOUBLE_EQ(shared.points.Y(0), 2.5);
    EXPECT_TRUE(shared.points.IsGap(1));
    EXPECT_TRUE(std::signbit(shared.points.Y(2)));
    // The results fit 44.5 + 0.1·y + 0.5: 2.5 gives 45.25 and 12 gives 46.2. A gap stays a gap.
    const TSeriesPoints lane = shared.points.Mapped({44.5, 0.1, 0.5});
    EXPECT_FLOAT_EQ(lane.Y(0), 45.25);
    EXPECT_TRUE(lane.IsGap(1));
    EXPECT_FLOAT_EQ(lane.Y(3), 46.2);
}

TEST(SeriesPoints, ChangingSharedPointsLeavesTheOtherSeriesAsItWas)
{
    SharedPoints shared;
    const TSeriesPoints other = shared.points;
    const TSeriesPoints lane = shared.points.Mapped({44.5, 0.1, 0.5});
    const std::vector<double> otherBefore = valuesOf(other), laneBefore = valuesOf(lane);
    // The values are shared with other and lane, so appending must first give this series its own
    // copy, or the others would grow too.
    shared.points.Append(day + 1.0 / 24, 7);
    // Now the series' own points, and shared again.
    const TSeriesPoints copy = shared.points;
    const std::vector<double> copyBefore = valuesOf(copy);
    // copy now shares the series' own points, so scaling must copy once more.
    shared.points.ScaleValues(0.001);
    EXPECT_EQ(valuesOf(other), otherBefore);
    EXPECT_EQ(valuesOf(lane), laneBefore);
    EXPECT_EQ(valuesOf(copy), copyBefore);
    EXPECT_EQ(other.Count(), 4u);
    ASSERT_EQ(shared.points.Count(), 5u);
    // 7 · 0.001 = 0.007; after the append the values compare as float.
    EXPECT_FLOAT_EQ(shared.points.Y(4), 0.007f);
    EXPECT_TRUE(shared.points.IsGap(1));
}

TEST(SeriesPoints, SummaryIsWhatEveryPointGives)
{
    SharedPoints shared;
    TSeriesPoints floats;
    // Floats with -0 before 0, so the minimum must come out negative.
    for (double value : {-0.0, 0.0, 3.0, -1.5})
        floats.Append(day, value);
    floats.AppendGap(day);
    TSeriesPoints reversed;
    // 0 before -0, so the minimum must come out positive.
    reversed.Append(day, 0.0);
    reversed.Append(day, -0.0);
    // Outputs' percentages in one byte each: 0, gap, 100, -0, 0.
    const TSeriesPoints bytes(
        std::make_shared<TPointKeys>(TPointKeys{day, {0, 60, 60, 120, 180}}),
        std::make_shared<TPointValues>(TPointValues{
            {0, TPointValues::Gap<std::int8_t>, 100, TPointValues::NegativeZero<std::int8_t>, 0}, {}, {}, 0}));
    const TSeriesPoints lane = bytes.Mapped({-0.5, 0.1, 0.5});
    for (const TSeriesPoints* points :
         std::initializer_list<const TSeriesPoints*>{&shared.points, &floats, &reversed, &bytes, &lane}) {
        const TSeriesPoints::TSummary summary = points->Summary();
        std::size_t values = 0, gaps = 0;
        // The reference is a plain pass over every point with the gaps skipped.
        double minimum = INFINITY, maximum = -INFINITY;
        for (std::size_t i = 0; i < points->Count(); ++i) {
            if (points->IsGap(i)) {
                ++gaps;
                continue;
            }
            ++values;
            minimum = std::min(minimum, points->Y(i));
            maximum = std::max(maximum, points->Y(i));
        }
        EXPECT_EQ(summary.Values, values);
        EXPECT_EQ(summary.Gaps, gaps);
        // The first of equal values counts, -0 before 0 included.
        EXPECT_EQ(std::signbit(summary.Minimum), std::signbit(minimum));
        EXPECT_DOUBLE_EQ(summary.Minimum, minimum);
        EXPECT_DOUBLE_EQ(summary.Maximum, maximum);
    }
}

} // namespace
