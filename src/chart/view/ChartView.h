// The widget that draws one chart model; the model's signals keep it up to date.
#pragma once

#include "SeriesPoints.h"

#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class TChart;
class TChartViewImpl;

class TChartView : public QWidget
{
    Q_OBJECT

public:
    /// Draws the series in the model, and follows its changes until either is destroyed. Value labels take the given
    /// decimal separator.
    TChartView(TChart& model, QChar decimalSeparator, QWidget* parent = nullptr);
    ~TChartView() override;

    /// Labels the left axis every 5 units with the function's text for the value there, an empty text
    /// leaving a tick unlabelled; an empty function restores the value labels.
    void SetAxisLabelFunction(std::function<QString(double value)> labelOf);
    /// Keeps the left and right plot edges of the two views equal, and their time ranges.
    void AlignWith(TChartView& other);

    /// The number of drawn series.
    int PlottableCount() const;
    /// The chart laid out at the given size and rendered with `pixelRatio` pixels to each of it, with everything the
    /// model changed so far. A null pixmap when there is no memory for it.
    QPixmap ToPixmap(int width, int height, double pixelRatio = 1);
    /// A vertical line across the plot at that time, or none.
    void SetCursorLine(std::optional<TDateTime> at);
    /// Draws the chart as laid out at `size` (in screen pixels) into `target` of the painter's device, as vectors at
    /// the device's resolution: text, lines and plot keep their proportions on a printer page as on the screen.
    void Render(QPainter& painter, const QRectF& target, QSize size);

signals:
    /// The user dragged a rectangle from left to right over the time span given (zoom mode).
    void zoomRequested(TDateTime minimum, TDateTime maximum);
    /// The user dragged a rectangle from right to left, or double-clicked.
    void undoZoomRequested();
    /// The user drags the time axis sideways (pan mode): the span that should show now.
    void panRequested(TDateTime minimum, TDateTime maximum);
    /// The mouse wheel turned over the chart: notches, positive toward later times.
    void wheelTurned(int notches);
    /// The mouse moved over the plot area, to this time.
    void pointerMoved(TDateTime at);
    /// The mouse left the plot area.
    void pointerLeft();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TChartViewImpl> impl;
};
