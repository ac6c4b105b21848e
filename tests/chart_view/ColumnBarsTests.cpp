#include "ColumnBars.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TBarsCase
{
    int width;
    double visibleMinutes;
    double barWidth;
    double base;
};

// Runs of on and off with a gap marker now and then, as an output's lane has them.
double valueAt(int minute)
{
    return minute % 97 == 0 ? NAN : (minute / 53) % 2 * 10 + std::fmod(minute * 0.37, 1.0);
}

// QCustomPlot's own bars, one by one, given the points without their gap markers; or the merged bars, given all.
QImage drawnBars(const TBarsCase& c, bool merged)
{
    QCustomPlot plot;
    plot.resize(c.width, 200);
    plot.xAxis->setRange(0, c.visibleMinutes);
    plot.yAxis->setRange(-5, 60);
    QCPBars* bars = merged ? new TColumnBars(plot.xAxis, plot.yAxis) : new QCPBars(plot.xAxis, plot.yAxis);
    bars->setAntialiased(false);
    bars->setPen(Qt::NoPen);
    bars->setBrush(Qt::blue);
    bars->setBaseValue(c.base);
    bars->setWidthType(QCPBars::wtPlotCoords);
    bars->setWidth(c.barWidth);
    for (int minute = 0; minute < 1440; ++minute) {
        if (merged || !std::isnan(valueAt(minute)))
            bars->addData(minute, valueAt(minute));
    }
    return plot.toPixmap(c.width, 200).toImage();
}

// Fewer rectangles, the same pixels; and a gap marker draws nothing (QCustomPlot's bars draw a stripe for it).
TEST(ColumnBars, DrawTheSamePixelsAsOneBarEach)
{
    // Below a pixel a bar, around one, and wide enough to be drawn bar by bar.
    for (const TBarsCase c :
         {TBarsCase{800, 1440, 0.75, 0}, TBarsCase{1400, 1440, 0.75, 44.5}, TBarsCase{600, 1440, 0.3, 14.5},
          TBarsCase{3000, 1440, 0.75, 0}, TBarsCase{800, 120, 0.75, 0}}) {
        const QImage reference = drawnBars(c, false);
        const QImage merged = drawnBars(c, true);
        ASSERT_EQ(reference.size(), merged.size());
        int differing = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                differing += reference.pixel(x, y) != merged.pixel(x, y);
        EXPECT_EQ(differing, 0) << "width " << c.width << ", minutes " << c.visibleMinutes;
    }
}

} // namespace
