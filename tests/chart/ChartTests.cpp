/*
 * Checks how a chart and its series keep track of membership, and which of the chart's signals
 * fire. Adding or removing a series twice counts once, and a destroyed series leaves its chart.
 * Only a change to a series that is in the chart, and that actually changes something, is
 * reported. Each test builds its chart and series on the stack and counts signals with a
 * QSignalSpy.
 */
#include "Chart.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Chart, AddingASeriesTwiceChangesNothing)
{
    TChart chart;
    TSeries series(chart, TSeriesKind::Line);
    // The spy exists before the first add, so both calls are watched; a single signal shows the
    // second add was ignored.
    QSignalSpy added(&chart, &TChart::seriesAdded);
    chart.AddSeries(series);
    chart.AddSeries(series);
    EXPECT_EQ(chart.Series().size(), 1u);
    EXPECT_EQ(added.count(), 1);
    chart.RemoveSeries(series);
    chart.RemoveSeries(series);
    EXPECT_TRUE(chart.Series().empty());
    EXPECT_FALSE(series.IsInChart());
}

TEST(Chart, DestroyingASeriesTakesItOffItsChart)
{
    TChart chart;
    auto first = std::make_unique<TSeries>(chart, TSeriesKind::Line);
    TSeries second(chart, TSeriesKind::Bar);
    chart.AddSeries(*first);
    chart.AddSeries(second);
    // Made after both adds, so only the removal caused by destroying the series is counted.
    QSignalSpy removed(&chart, &TChart::seriesRemoved);
    first.reset();
    ASSERT_EQ(chart.Series().size(), 1u);
    EXPECT_EQ(chart.Series().front(), &second);
    EXPECT_EQ(removed.count(), 1);
}

TEST(Chart, OnlySeriesInTheChartReportChanges)
{
    TChart chart;
    TSeries series(chart, TSeriesKind::Line);
    QSignalSpy changed(&chart, &TChart::seriesChanged);
    // The series is not yet in the chart, so nothing is reported. Setting the same colour again
    // after adding is no change either, which leaves two counts: the new colour and the axis
    // switch.
    series.SetColour(0x0000FF);
    EXPECT_EQ(changed.count(), 0);
    chart.AddSeries(series);
    series.SetColour(0x0000FF);
    EXPECT_EQ(changed.count(), 0);
    series.SetColour(0x00FF00);
    series.SetAxis(TVerticalAxis::Right);
    EXPECT_EQ(changed.count(), 2);
}

TEST(Chart, PointsChangedInTheChartAreReportedAndNothingAddedIsNot)
{
    TChart chart;
    TSeries series(chart, TSeriesKind::Line);
    QSignalSpy pointsChanged(&chart, &TChart::pointsChanged);
    TSeriesPoints more;
    more.Append(39583.5, 1.5);
    series.AppendPoints(more);
    EXPECT_EQ(pointsChanged.count(), 0);
    chart.AddSeries(series);
    // An empty batch adds nothing and reports nothing. The later append and the replace each
    // report once, and SetPoints leaves only its own single point.
    series.AppendPoints(TSeriesPoints());
    EXPECT_EQ(pointsChanged.count(), 0);
    series.AppendPoints(more);
    series.SetPoints(more);
    EXPECT_EQ(pointsChanged.count(), 2);
    EXPECT_EQ(series.Points().Count(), 1u);
}

TEST(Chart, SwitchingKindKeepsThePointsAndTheirOrder)
{
    TChart chart;
    TSeries series(chart, TSeriesKind::Line);
    series.Points().Append(39583.5, 1.5);
    series.Points().AppendGap(39583.75);
    series.Points().Append(39583.75, -2);
    series.SetKind(TSeriesKind::Bar);
    series.SetKind(TSeriesKind::Line);
    const TSeriesPoints& points = series.Points();
    ASSERT_EQ(points.Count(), 3u);
    EXPECT_DOUBLE_EQ(points.X(0), 39583.5);
    EXPECT_TRUE(points.IsGap(1));
    EXPECT_NEAR(points.X(2), 39583.75, 1e-9);
    EXPECT_FLOAT_EQ(points.Y(2), -2);
}

TEST(Chart, LayoutChangesAreReportedOnce)
{
    TChart chart;
    QSignalSpy layout(&chart, &TChart::layoutChanged);
    chart.SetLeftAxis({false, -10, 120, QStringLiteral("[°C]")});
    chart.SetLeftAxis({false, -10, 120, QStringLiteral("[°C]")});
    chart.SetTitleLines({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(chart.LeftAxis().Title, u"[°C]");
}

} // namespace
