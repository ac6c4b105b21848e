// Bars that draw what covers each pixel column once: a month of one-minute bars is thousands of bars a column.
#pragma once

#include <qcustomplot.h>

/// Draws like QCPBars without antialiasing, pixel for pixel, but merges the bars that fall on the same pixel
/// columns into one rectangle a run of equal columns. Bars wider than a few pixels, or with an outline, are
/// drawn one by one as QCPBars does.
class TColumnBars : public QCPBars
{
public:
    using QCPBars::QCPBars;

protected:
    void draw(QCPPainter* painter) override;
};
