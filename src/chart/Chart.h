// The model of one chart: titles, legend, margins, axes and the series currently in it. A view draws it.
#pragma once

#include "Series.h"

#include <QObject>
#include <QStringList>

#include <vector>

struct TMargins
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TMargins&) const = default;
};

struct TDateTimeAxis
{
    TDateTime Minimum = 0;
    TDateTime Maximum = 1;
    QString LabelFormat;
    /// When given, January to December: a tick on the first of each month, labelled with its name, instead of
    /// LabelFormat's.
    QStringList MonthNames;
    bool operator==(const TDateTimeAxis&) const = default;
};

/// What dragging the mouse over the chart does.
enum class TMouseAction
{
    None,
    /// A rectangle dragged from left to right zooms the time axis; dragged back, it undoes the zoom.
    Zoom,
    /// Dragging moves the time axis sideways.
    Pan
};

struct TValueAxis
{
    bool Automatic = true;
    double Minimum = 0;
    double Maximum = 100;
    QString Title;
    bool operator==(const TValueAxis&) const = default;
};

class TChart : public QObject
{
    Q_OBJECT

public:
    explicit TChart(QObject* parent = nullptr);
    /// Series created with this chart must be destroyed first.
    ~TChart() override;

    /// Series in the chart, in the order they were added. Series merely owned by the chart are not listed,
    /// so a view draws only these however many series exist.
    const std::vector<TSeries*>& Series() const { return members; }
    /// Adding a series that is already in the chart changes nothing.
    void AddSeries(TSeries& series);
    void RemoveSeries(TSeries& series);

    const QStringList& TitleLines() const { return titleLines; }
    void SetTitleLines(const QStringList& value);
    bool LegendVisible() const { return legendVisible; }
    void SetLegendVisible(bool value);
    /// Margins in percent of the chart's size.
    const TMargins& Margins() const { return margins; }
    void SetMargins(const TMargins& value);
    const TDateTimeAxis& BottomAxis() const { return bottomAxis; }
    void SetBottomAxis(const TDateTimeAxis& value);
    const TValueAxis& LeftAxis() const { return leftAxis; }
    void SetLeftAxis(const TValueAxis& value);
    const TValueAxis& RightAxis() const { return rightAxis; }
    void SetRightAxis(const TValueAxis& value);
    TMouseAction MouseAction() const { return mouseAction; }
    void SetMouseAction(TMouseAction value);

    /// The range the values of the series on the axis span, bars with their base; 0 to 0 without any value.
    void ValueRange(TVerticalAxis axis, double& minimum, double& maximum) const;

signals:
    void seriesAdded(TSeries* series);
    void seriesRemoved(TSeries* series);
    /// A display property of a series in the chart changed.
    void seriesChanged(TSeries* series);
    /// The points of a series in the chart changed.
    void pointsChanged(TSeries* series);
    /// Titles, legend, margins or an axis changed.
    void layoutChanged();

private:
    friend class TSeries;
    template <typename T> void assign(T& field, const T& value);

    std::vector<TSeries*> members;
    int ownedSeries = 0;
    QStringList titleLines;
    bool legendVisible = true;
    TMargins margins;
    TDateTimeAxis bottomAxis;
    TValueAxis leftAxis;
    TValueAxis rightAxis;
    TMouseAction mouseAction = TMouseAction::None;
};
