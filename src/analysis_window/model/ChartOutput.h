// The rules of saving and printing the charts that need no widget: the proposed file name and the printed page.
#pragma once

#include "DateTime.h"
#include "Spans.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

/// "Chart 2009-03-05.bmp" for the day that starts at `currentStart`, "Chart 03. 2009.bmp" for its month in the month
/// span, "Chart 2009.bmp" for its year in the year span; "Chart.bmp" when the value is no date.
QString ProposedChartFileName(TSpan span, TDateTime currentStart);

/// Where the two charts go on a printed page.
struct TPrintLayout
{
    QRect Values;
    QRect Outputs;
};

/// The largest area with the charts' on-screen proportions that fits the page, 90 % of it, centred, its height split
/// by the two charts' shares. All in whole pixels, each division cut toward zero. `valuesHeight` and `outputsHeight`
/// are 0 for a chart that holds no series; none when the charts have no width or no height together.
std::optional<TPrintLayout> PrintLayout(QSize page, int chartWidth, int valuesHeight, int outputsHeight);
