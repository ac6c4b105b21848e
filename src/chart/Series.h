// A chart series: its points and how they are drawn. Created with a chart as owner; the creator destroys it.
#pragma once

#include "SeriesPoints.h"

#include <QString>

#include <cstdint>

class TChart;

/// Colours as 0x00BBGGRR: red in the lowest byte.
using TColour = std::uint32_t;

enum class TSeriesKind
{
    Line,
    Bar
};

enum class TVerticalAxis
{
    Left,
    Right
};

class TSeries
{
public:
    TSeries(TChart& owner, TSeriesKind kind);
    /// Takes the series off its chart.
    ~TSeries();
    TSeries(const TSeries&) = delete;
    TSeries& operator=(const TSeries&) = delete;

    TChart& Owner() const { return owner; }
    bool IsInChart() const { return inChart; }

    /// Points may only change this way while the series is not in its chart.
    TSeriesPoints& Points() { return points; }
    const TSeriesPoints& Points() const { return points; }
    /// Replaces the points, or appends to them; the chart that shows the series tells its views.
    void SetPoints(TSeriesPoints value);
    void AppendPoints(const TSeriesPoints& more);

    TSeriesKind Kind() const { return kind; }
    /// Switches between line and bar; the points stay.
    void SetKind(TSeriesKind value);
    bool Stairs() const { return stairs; }
    void SetStairs(bool value);
    /// A line drawn in dashes, as a year compared with the one shown.
    bool Dashed() const { return dashed; }
    void SetDashed(bool value);
    /// Absolute value the bars stand on.
    double BarBase() const { return barBase; }
    void SetBarBase(double value);
    /// Bar width in percent of the room between two points.
    int BarWidthPercent() const { return barWidthPercent; }
    void SetBarWidthPercent(int value);
    bool BarOutline() const { return barOutline; }
    void SetBarOutline(bool value);
    const QString& Title() const { return title; }
    void SetTitle(const QString& value);
    TColour Colour() const { return colour; }
    void SetColour(TColour value);
    int LineWidth() const { return lineWidth; }
    void SetLineWidth(int value);
    bool LegendVisible() const { return legendVisible; }
    void SetLegendVisible(bool value);
    TVerticalAxis Axis() const { return axis; }
    void SetAxis(TVerticalAxis value);

private:
    friend class TChart;
    template <typename T> void assign(T& field, const T& value);

    TChart& owner;
    bool inChart = false;
    TSeriesPoints points;
    TSeriesKind kind;
    bool stairs = false;
    bool dashed = false;
    double barBase = 0;
    int barWidthPercent = 75;
    bool barOutline = false;
    QString title;
    TColour colour = 0;
    int lineWidth = 2;
    bool legendVisible = true;
    TVerticalAxis axis = TVerticalAxis::Left;
};
