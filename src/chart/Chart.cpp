/*
 * A chart model keeps the series currently in it, in the order they were added. It also counts the
 * series created with it, which TSeries raises and lowers in its constructor and destructor.
 * Setters change a layout property and emit layoutChanged only when the value differs. ValueRange
 * scans the member series on one axis.
 */
#include "Chart.h"

#include <algorithm>
#include <limits>

TChart::TChart(QObject* parent) : QObject(parent) {}

TChart::~TChart()
{
    // Every series created with this chart must be destroyed before it.
    Q_ASSERT(ownedSeries == 0);
}

void TChart::AddSeries(TSeries& series)
{
    Q_ASSERT(&series.Owner() == this);
    // A second AddSeries of the same series changes nothing and emits nothing.
    if (series.inChart)
        return;
    // Marked only once it is a member: marked without being one, its removal would take out another series.
    members.push_back(&series);
    series.inChart = true;
    emit seriesAdded(&series);
}

void TChart::RemoveSeries(TSeries& series)
{
    if (!series.inChart)
        return;
    series.inChart = false;
    // inChart being true means the series is in members, so find does not return end.
    members.erase(std::find(members.begin(), members.end(), &series));
    emit seriesRemoved(&series);
}

template <typename T> void TChart::assign(T& field, const T& value)
{
    // An equal value emits nothing, so setting the same layout again does not cause a redraw.
    if (field == value)
        return;
    field = value;
    emit layoutChanged();
}

void TChart::SetTitleLines(const QStringList& value)
{
    assign(titleLines, value);
}

void TChart::SetLegendVisible(bool value)
{
    assign(legendVisible, value);
}

void TChart::SetMargins(const TMargins& value)
{
    assign(margins, value);
}

void TChart::SetBottomAxis(const TDateTimeAxis& value)
{
    assign(bottomAxis, value);
}

void TChart::SetLeftAxis(const TValueAxis& value)
{
    assign(leftAxis, value);
}

void TChart::SetRightAxis(const TValueAxis& value)
{
    assign(rightAxis, value);
}

void TChart::SetMouseAction(TMouseAction value)
{
    assign(mouseAction, value);
}

void TChart::ValueRange(TVerticalAxis axis, double& minimum, double& maximum) const
{
    // The starting values are infinities so that the first value found replaces both.
    minimum = std::numeric_limits<double>::infinity();
    maximum = -minimum;
    for (const TSeries* series : members) {
        if (series->Axis() != axis)
            continue;
        const TSeriesPoints::TSummary& summary = series->Points().Summary();
        if (summary.Values == 0)
            continue;
        minimum = std::min(minimum, summary.Minimum);
        maximum = std::max(maximum, summary.Maximum);
        // A bar's base widens the range; for example, values 5 to 8 with base 0 give 0 to 8.
        if (series->Kind() == TSeriesKind::Bar) {
            minimum = std::min(minimum, series->BarBase());
            maximum = std::max(maximum, series->BarBase());
        }
    }
    // Without any value the minimum is still above the maximum, so both become 0.
    if (minimum > maximum)
        minimum = maximum = 0;
}
