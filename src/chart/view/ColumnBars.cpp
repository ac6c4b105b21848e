#include "ColumnBars.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Bars at least this wide keep their own rectangle: merging saves nothing there.
constexpr double mergedBarWidth = 3;

struct TColumn
{
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return top > bottom; }
    bool operator==(const TColumn&) const = default;
};

} // namespace

void TColumnBars::draw(QCPPainter* painter)
{
    if (!keyAxis() || !valueAxis() || data()->isEmpty())
        return;
    QCPBarsDataContainer::const_iterator begin, end;
    getVisibleDataBounds(begin, end);
    if (begin == end)
        return;
    // A gap marker draws nothing (QCPBars would draw a stripe through the whole plot for it).
    const QRectF first = getBarRect(begin->key, begin->value);
    if (keyAxis()->orientation() != Qt::Horizontal || pen().style() != Qt::NoPen ||
        std::abs(first.width()) >= mergedBarWidth) {
        painter->setPen(pen());
        painter->setBrush(brush());
        applyDefaultAntialiasingHint(painter);
        for (auto it = begin; it != end; ++it) {
            if (!std::isnan(it->value))
                painter->drawPolygon(getBarRect(it->key, it->value));
        }
        return;
    }

    // A pixel is filled when its centre lies in a bar, as the raster engine fills a rectangle without
    // antialiasing; bars on one column share their base, so the column covers their union.
    const QRect area = keyAxis()->axisRect()->rect();
    std::vector<TColumn> columns(std::size_t(std::max(area.width(), 0)));
    for (auto it = begin; it != end; ++it) {
        if (std::isnan(it->value))
            continue;
        const QRectF bar = getBarRect(it->key, it->value).normalized();
        const int from = std::max(int(std::ceil(bar.left() - 0.5)), area.left());
        const int to = std::min(int(std::ceil(bar.right() - 0.5)), area.left() + area.width());
        for (int x = from; x < to; ++x) {
            TColumn& column = columns[std::size_t(x - area.left())];
            column.top = std::min(column.top, bar.top());
            column.bottom = std::max(column.bottom, bar.bottom());
        }
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    applyDefaultAntialiasingHint(painter);
    // On a raster the rows are worked out by the same rule and filled as whole pixels, which is many times faster
    // than filling a polygon; a vector picture keeps the bars' own edges.
    const bool raster = !painter->modes().testFlag(QCPPainter::pmVectorized);
    for (std::size_t start = 0; start < columns.size();) {
        std::size_t stop = start + 1;
        while (stop < columns.size() && columns[stop] == columns[start])
            ++stop;
        const TColumn& column = columns[start];
        const int left = area.left() + int(start), width = int(stop - start);
        if (!column.IsEmpty() && raster) {
            const int top = int(std::ceil(column.top - 0.5)), bottom = int(std::ceil(column.bottom - 0.5));
            if (bottom > top)
                painter->fillRect(QRect(left, top, width, bottom - top), brush());
        } else if (!column.IsEmpty()) {
            painter->drawPolygon(QRectF(left, column.top, width, column.bottom - column.top));
        }
        start = stop;
    }
}
