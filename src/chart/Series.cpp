/*
 * A series counts itself on its owner while it lives and takes itself off the chart when
 * destroyed. Its display setters emit seriesChanged on the owner, and point changes emit
 * pointsChanged, but only while the series is in the chart.
 */
#include "Series.h"

#include "Chart.h"

TSeries::TSeries(TChart& owner, TSeriesKind kind) : owner(owner), kind(kind)
{
    ++owner.ownedSeries;
}

TSeries::~TSeries()
{
    // Removal comes first so that the chart's member list keeps no pointer to the destroyed
    // series.
    owner.RemoveSeries(*this);
    --owner.ownedSeries;
}

template <typename T> void TSeries::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    if (inChart)
        emit owner.seriesChanged(this);
}

void TSeries::SetPoints(TSeriesPoints value)
{
    points = std::move(value);
    if (inChart)
        emit owner.pointsChanged(this);
}

void TSeries::AppendPoints(const TSeriesPoints& more)
{
    // Appending nothing emits nothing.
    if (more.IsEmpty())
        return;
    points.Append(more);
    if (inChart)
        emit owner.pointsChanged(this);
}

void TSeries::SetKind(TSeriesKind value)
{
    assign(kind, value);
}

void TSeries::SetStairs(bool value)
{
    assign(stairs, value);
}

void TSeries::SetDashed(bool value)
{
    assign(dashed, value);
}

void TSeries::SetBarBase(double value)
{
    assign(barBase, value);
}

void TSeries::SetBarWidthPercent(int value)
{
    assign(barWidthPercent, value);
}

void TSeries::SetBarOutline(bool value)
{
    assign(barOutline, value);
}

void TSeries::SetTitle(const QString& value)
{
    assign(title, value);
}

void TSeries::SetColour(TColour value)
{
    assign(colour, value);
}

void TSeries::SetLineWidth(int value)
{
    assign(lineWidth, value);
}

void TSeries::SetLegendVisible(bool value)
{
    assign(legendVisible, value);
}

void TSeries::SetAxis(TVerticalAxis value)
{
    assign(axis, value);
}
