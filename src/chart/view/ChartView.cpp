#include "ChartView.h"

#include "AxisTickers.h"
#include "Chart.h"
#include "Colours.h"
#include "ColumnBars.h"
#include "DateTime.h"

#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <unordered_map>

namespace {

double keyOf(const TSeriesPoints& points, std::size_t i)
{
    return ToChartKey(points.X(i));
}

// QCPGraph finds the visible points by binary search, so keys must never go back.
bool keysAscend(const TSeriesPoints& points)
{
    for (std::size_t i = 1; i < points.Count(); ++i)
        if (keyOf(points, i) < keyOf(points, i - 1))
            return false;
    return true;
}

QVector<QCPGraphData> graphPoints(const TSeriesPoints& points)
{
    Q_ASSERT(keysAscend(points));
    QVector<QCPGraphData> result;
    result.reserve(static_cast<qsizetype>(points.Count()));
    for (std::size_t i = 0; i < points.Count(); ++i)
        result.append(QCPGraphData(keyOf(points, i), points.Y(i)));
    return result;
}

// QCPBars draws a bar from its base to base + value, while the model's values are absolute.
QVector<QCPBarsData> barPoints(const TSeriesPoints& points, double base)
{
    Q_ASSERT(keysAscend(points));
    QVector<QCPBarsData> result;
    result.reserve(static_cast<qsizetype>(points.Count()));
    for (std::size_t i = 0; i < points.Count(); ++i)
        result.append(QCPBarsData(keyOf(points, i), points.Y(i) - base));
    return result;
}

// The room one bar has: the smallest step between two points, in key units. A gap marker shares the key of
// the point after it and so adds no step.
double pointSpacing(const TSeriesPoints& points)
{
    constexpr double oneMinute = 60;
    double spacing = 0;
    for (std::size_t i = 1; i < points.Count(); ++i) {
        const double step = keyOf(points, i) - keyOf(points, i - 1);
        if (step > 0 && (spacing == 0 || step < spacing))
            spacing = step;
    }
    return spacing > 0 ? spacing : oneMinute;
}

const QString barLayer = QStringLiteral("bars");

// The room a value axis takes beside the plot with labels of up to four digits and a sign, as QCustomPlot measures it.
// The labels change width from day to day ("5", "12,5", "1000"); with this room the plot area keeps its place.
int roomForFourDigits(const QCPAxis& axis)
{
    if (!axis.visible())
        return 0;
    const QRect labels =
        QFontMetrics(axis.tickLabelFont()).boundingRect(0, 0, 0, 0, Qt::TextDontClip, QStringLiteral("-8888"));
    // A label's cached picture is a pixel wider than its text.
    int room = std::max({0, axis.tickLengthOut(), axis.subTickLengthOut()}) + labels.width() + 1 +
               axis.tickLabelPadding() + axis.padding();
    if (!axis.label().isEmpty()) {
        room += QFontMetrics(axis.labelFont())
                    .boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignHCenter | Qt::AlignVCenter, axis.label())
                    .height() +
                axis.labelPadding();
    }
    return room;
}

} // namespace

class TChartViewImpl
{
public:
    TChartViewImpl(TChartView& view, TChart& model, QChar decimalSeparator);

    void AddSeries(TSeries& series);
    void RemoveSeries(TSeries& series);
    void ChangeSeries(TSeries& series);
    void RefillSeries(TSeries& series);
    void ApplyLayout();
    void ApplyMargins(QSize size);
    void SetAxisLabelFunction(std::function<QString(double value)> labelOf);
    void AlignWith(TChartViewImpl& other);
    void RequestUpdate();
    QPixmap ToPixmap(int width, int height, double pixelRatio);
    void Render(QPainter& painter, const QRectF& target, QSize size);
    int PlottableCount() const { return plot->plottableCount(); }
    void SetCursorLine(std::optional<TDateTime> at);
    void LeavePointer();

private:
    void connectMouse();
    void movePointer(const QMouseEvent& event);
    /// Tells where the resting mouse is now, in the time the plot shows there.
    void tellPointer();
    void finishZoomRectangle(const QRect& dragged, const QMouseEvent& event);
    void startPan(const QMouseEvent& event);
    void movePan(const QMouseEvent& event);
    void turnWheel(const QWheelEvent& event);

    // A series as drawn; the room of a bar is measured whenever its points are set.
    struct TDrawnSeries
    {
        QCPAbstractPlottable* Plottable;
        double BarSpacing;
    };

    TDrawnSeries createPlottable(const TSeries& series);
    void style(QCPAbstractPlottable& plottable, const TSeries& series, double barSpacing);
    QCPAxis* valueAxisOf(const TSeries& series) const;
    void rebuildHeader();
    void prepare();
    void flush();
    /// Draws the parts around the plot area once more over whatever ran past it, for devices that cannot clip.
    void coverOverflow(QCPPainter& painter, QSize size);
    /// Breaks the legend into as many rows as the width needs, each entry as wide as the widest.
    void wrapLegend(QSize size);
    /// Runs `draw` with the plot laid out for an export at `size`, and lays it out for the widget again.
    template <typename TDraw> void exportAt(QSize size, TDraw draw);

    TChartView& view;
    QPointer<TChart> model;
    QCustomPlot* plot;
    QChar decimalSeparator;
    QSharedPointer<TDateTimeTicker> dateTimeTicker{new TDateTimeTicker};
    std::unordered_map<const TSeries*, TDrawnSeries> plottables;
    QCPTextElement* title = nullptr;
    // The aligned view's own part; valid while partner lives.
    QPointer<TChartView> partner;
    TChartViewImpl* partnerImpl = nullptr;
    bool updatePending = false;

    // Mouse gestures in progress; the window decides what they do to the model.
    int zoomStartX = 0;
    Qt::MouseButton zoomButton = Qt::NoButton;
    bool panning = false;
    int panStartX = 0;
    QCPRange panStartRange;
    int wheelAngle = 0;
    QCPItemStraightLine* cursorLine = nullptr;
    /// Where the mouse rests over the plot area, while it does.
    std::optional<QPoint> pointer;
};

TChartViewImpl::TChartViewImpl(TChartView& view, TChart& model, QChar decimalSeparator)
    : view(view), model(&model), plot(new QCustomPlot(&view)), decimalSeparator(decimalSeparator)
{
    auto* layout = new QVBoxLayout(&view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot);

    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    plot->setLocale(locale);
    // Wide pens decide the drawing time of a month of data; polylines without antialiasing keep it short.
    plot->setPlottingHint(QCP::phFastPolylines, true);
    plot->plotLayout()->setAutoMargins(QCP::msNone);

    // Day counts are wall-clock times without a zone; shown in UTC no daylight-saving shift moves them.
    dateTimeTicker->setDateTimeSpec(Qt::UTC);
    plot->xAxis->setTicker(dateTimeTicker);
    plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TValueTicker(decimalSeparator)));
    plot->yAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new TValueTicker(decimalSeparator)));
    // Bars lie beneath the lines, so that temperature curves stay visible while the pump runs.
    plot->addLayer(barLayer, plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    plot->legend->setFillOrder(QCPLegend::foColumnsFirst);
    plot->legend->setWrap(0);

    QObject::connect(&model, &TChart::seriesAdded, &view, [this](TSeries* series) { AddSeries(*series); });
    QObject::connect(&model, &TChart::seriesRemoved, &view, [this](TSeries* series) { RemoveSeries(*series); });
    QObject::connect(&model, &TChart::seriesChanged, &view, [this](TSeries* series) { ChangeSeries(*series); });
    QObject::connect(&model, &TChart::pointsChanged, &view, [this](TSeries* series) { RefillSeries(*series); });
    QObject::connect(&model, &TChart::layoutChanged, &view, [this] { ApplyLayout(); });

    connectMouse();
    for (TSeries* series : model.Series())
        AddSeries(*series);
    ApplyLayout();
}

void TChartViewImpl::connectMouse()
{
    QObject::connect(plot->selectionRect(), &QCPSelectionRect::started, &view, [this](QMouseEvent* event) {
        zoomStartX = event->pos().x();
        zoomButton = event->button();
    });
    QObject::connect(plot->selectionRect(), &QCPSelectionRect::accepted, &view,
                     [this](const QRect& rect, QMouseEvent* event) { finishZoomRectangle(rect, *event); });
    QObject::connect(plot, &QCustomPlot::mousePress, &view, [this](QMouseEvent* event) { startPan(*event); });
    QObject::connect(plot, &QCustomPlot::mouseMove, &view, [this](QMouseEvent* event) {
        movePan(*event);
        movePointer(*event);
    });
    // The readout follows the mouse without a button held, and learns when it leaves.
    plot->setMouseTracking(true);
    plot->installEventFilter(&view);
    QObject::connect(plot, &QCustomPlot::mouseRelease, &view, [this] { panning = false; });
    QObject::connect(plot, &QCustomPlot::mouseDoubleClick, &view, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            emit view.undoZoomRequested();
    });
    QObject::connect(plot, &QCustomPlot::mouseWheel, &view, [this](QWheelEvent* event) { turnWheel(*event); });
}

void TChartViewImpl::finishZoomRectangle(const QRect& dragged, const QMouseEvent& event)
{
    const QRect rect = dragged.normalized();
    // A rectangle a few pixels wide is a shaky click, not a choice of time.
    constexpr int smallestWidth = 4;
    if (zoomButton != Qt::LeftButton || rect.width() < smallestWidth)
        return;
    if (event.pos().x() < zoomStartX) {
        emit view.undoZoomRequested();
        return;
    }
    const QRect plotArea = plot->axisRect()->rect();
    const int left = std::max(rect.left(), plotArea.left());
    const int right = std::min(rect.right(), plotArea.right());
    if (right <= left)
        return;
    emit view.zoomRequested(FromChartKey(plot->xAxis->pixelToCoord(left)),
                            FromChartKey(plot->xAxis->pixelToCoord(right)));
}

void TChartViewImpl::startPan(const QMouseEvent& event)
{
    panning = model && model->MouseAction() == TMouseAction::Pan && event.button() == Qt::LeftButton;
    panStartX = event.pos().x();
    panStartRange = plot->xAxis->range();
}

void TChartViewImpl::movePan(const QMouseEvent& event)
{
    if (!panning || !(event.buttons() & Qt::LeftButton))
        return;
    // The axis follows the drag, so the scale is the one at the press.
    const double keysPerPixel = panStartRange.size() / std::max(plot->axisRect()->width(), 1);
    const double shift = (panStartX - event.pos().x()) * keysPerPixel;
    emit view.panRequested(FromChartKey(panStartRange.lower + shift), FromChartKey(panStartRange.upper + shift));
}

void TChartViewImpl::movePointer(const QMouseEvent& event)
{
    pointer = event.pos();
    tellPointer();
}

void TChartViewImpl::LeavePointer()
{
    pointer.reset();
    emit view.pointerLeft();
}

void TChartViewImpl::tellPointer()
{
    if (!pointer)
        return;
    if (plot->axisRect()->rect().contains(*pointer))
        emit view.pointerMoved(FromChartKey(plot->xAxis->pixelToCoord(pointer->x())));
    else
        LeavePointer();
}

void TChartViewImpl::SetCursorLine(std::optional<TDateTime> at)
{
    if (!cursorLine) {
        cursorLine = new QCPItemStraightLine(plot);
        cursorLine->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        cursorLine->setClipToAxisRect(true);
        cursorLine->setLayer(QStringLiteral("overlay"));
    }
    // The mouse moves much more often than the line does: a line that stays as it is costs no drawing.
    const std::optional<double> key = at ? std::optional(ToChartKey(*at)) : std::nullopt;
    if (cursorLine->visible() == key.has_value() && (!key || cursorLine->point1->coords().x() == *key))
        return;
    cursorLine->setVisible(key.has_value());
    if (key) {
        cursorLine->point1->setCoords(*key, 0);
        cursorLine->point2->setCoords(*key, 1);
    }
    // Only the line changes: the overlay layer is drawn again on its own.
    plot->layer(QStringLiteral("overlay"))->replot();
}

void TChartViewImpl::turnWheel(const QWheelEvent& event)
{
    // A notch is 120; fine-grained wheels and touch pads send parts of it.
    constexpr int notch = 120;
    const QPoint angle = event.angleDelta();
    wheelAngle -= angle.y() != 0 ? angle.y() : angle.x();
    const int notches = wheelAngle / notch;
    wheelAngle -= notches * notch;
    if (notches != 0)
        emit view.wheelTurned(notches);
}

void TChartViewImpl::AddSeries(TSeries& series)
{
    Q_ASSERT(!plottables.contains(&series));
    plottables[&series] = createPlottable(series);
    RequestUpdate();
}

void TChartViewImpl::RemoveSeries(TSeries& series)
{
    const auto found = plottables.find(&series);
    if (found == plottables.end())
        return;
    plot->removePlottable(found->second.Plottable);
    plottables.erase(found);
    RequestUpdate();
}

void TChartViewImpl::ChangeSeries(TSeries& series)
{
    TDrawnSeries& drawn = plottables.at(&series);
    auto* bars = qobject_cast<QCPBars*>(drawn.Plottable);
    const bool isBar = series.Kind() == TSeriesKind::Bar;
    // The two kinds keep different containers, and bars store values relative to their base.
    if (isBar != (bars != nullptr) || (bars && bars->baseValue() != series.BarBase())) {
        plot->removePlottable(drawn.Plottable);
        drawn = createPlottable(series);
    } else {
        style(*drawn.Plottable, series, drawn.BarSpacing);
    }
    RequestUpdate();
}

void TChartViewImpl::RefillSeries(TSeries& series)
{
    // In place, so that the series keeps its place in the drawing order and the legend.
    TDrawnSeries& drawn = plottables.at(&series);
    if (auto* graph = qobject_cast<QCPGraph*>(drawn.Plottable)) {
        graph->data()->set(graphPoints(series.Points()), true);
    } else if (auto* bars = qobject_cast<QCPBars*>(drawn.Plottable)) {
        bars->data()->set(barPoints(series.Points(), series.BarBase()), true);
        drawn.BarSpacing = pointSpacing(series.Points());
        style(*bars, series, drawn.BarSpacing);
    }
    RequestUpdate();
}

QCPAxis* TChartViewImpl::valueAxisOf(const TSeries& series) const
{
    return series.Axis() == TVerticalAxis::Right ? plot->yAxis2 : plot->yAxis;
}

TChartViewImpl::TDrawnSeries TChartViewImpl::createPlottable(const TSeries& series)
{
    QCPAbstractPlottable* result;
    double barSpacing = 0;
    if (series.Kind() == TSeriesKind::Line) {
        QCPGraph* graph = plot->addGraph(plot->xAxis, valueAxisOf(series));
        graph->data()->set(graphPoints(series.Points()), true);
        result = graph;
    } else {
        // The plot takes ownership of the bars on construction.
        auto* bars = new TColumnBars(plot->xAxis, valueAxisOf(series));
        bars->setLayer(barLayer);
        bars->setBaseValue(series.BarBase());
        bars->data()->set(barPoints(series.Points(), series.BarBase()), true);
        barSpacing = pointSpacing(series.Points());
        result = bars;
    }
    style(*result, series, barSpacing);
    return {result, barSpacing};
}

void TChartViewImpl::style(QCPAbstractPlottable& plottable, const TSeries& series, double barSpacing)
{
    const QColor colour = ToQColor(series.Colour());
    plottable.setName(series.Title());
    plottable.setValueAxis(valueAxisOf(series));
    if (series.LegendVisible())
        plottable.addToLegend();
    else
        plottable.removeFromLegend();
    if (auto* graph = qobject_cast<QCPGraph*>(&plottable)) {
        graph->setPen(QPen(colour, series.LineWidth(), series.Dashed() ? Qt::DashLine : Qt::SolidLine));
        graph->setLineStyle(series.Stairs() ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
        graph->setAntialiased(false);
    } else if (auto* bars = qobject_cast<QCPBars*>(&plottable)) {
        bars->setPen(series.BarOutline() ? QPen(Qt::black) : QPen(Qt::NoPen));
        bars->setAntialiased(false);
        bars->setBrush(colour);
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(series.BarWidthPercent() / 100.0 * barSpacing);
    }
}

void TChartViewImpl::ApplyLayout()
{
    if (!model)
        return;
    const TDateTimeAxis& bottom = model->BottomAxis();
    dateTimeTicker->setDateTimeFormat(bottom.LabelFormat);
    dateTimeTicker->SetMonthNames(bottom.MonthNames);
    plot->xAxis->setRange(ToChartKey(bottom.Minimum), ToChartKey(bottom.Maximum));

    const auto applyValueAxis = [](QCPAxis& axis, const TValueAxis& values) {
        axis.setLabel(values.Title);
        // An empty range is refused and the axis keeps its previous one; a reversed one is shown in order.
        if (!values.Automatic)
            axis.setRange(values.Minimum, values.Maximum);
    };
    applyValueAxis(*plot->yAxis, model->LeftAxis());
    applyValueAxis(*plot->yAxis2, model->RightAxis());

    const TMouseAction mouseAction = model->MouseAction();
    plot->setSelectionRectMode(mouseAction == TMouseAction::Zoom ? QCP::srmCustom : QCP::srmNone);
    plot->setCursor(mouseAction == TMouseAction::Pan ? Qt::SizeHorCursor : Qt::ArrowCursor);

    rebuildHeader();
    ApplyMargins(view.size());
    RequestUpdate();
    if (partner) {
        partnerImpl->ApplyMargins(partner->size());
        partnerImpl->RequestUpdate();
    }
}

void TChartViewImpl::rebuildHeader()
{
    QCPLayoutGrid* layout = plot->plotLayout();
    if (title) {
        layout->remove(title);
        title = nullptr;
    }
    if (plot->legend->layout() == layout)
        plot->axisRect()->insetLayout()->addElement(plot->legend, Qt::AlignRight | Qt::AlignTop);
    layout->simplify();

    plot->legend->setVisible(model->LegendVisible());
    if (model->LegendVisible()) {
        layout->insertRow(0);
        layout->addElement(0, 0, plot->legend);
        // Only as high as its entries; the rest of the height stays with the plot.
        layout->setRowStretchFactor(0, 0.001);
    }
    if (!model->TitleLines().isEmpty()) {
        layout->insertRow(0);
        title = new QCPTextElement(plot, model->TitleLines().join(u'\n'));
        layout->addElement(0, 0, title);
    }
}

void TChartViewImpl::ApplyMargins(QSize size)
{
    if (!model)
        return;
    TMargins margins = model->Margins();
    // Aligned charts share their side margins, or the plot areas would not line up.
    if (partner && partnerImpl->model) {
        margins.Left = std::max(margins.Left, partnerImpl->model->Margins().Left);
        margins.Right = std::max(margins.Right, partnerImpl->model->Margins().Right);
    }
    const auto percentOf = [](int percent, int length) { return qRound(percent * length / 100.0); };
    plot->plotLayout()->setMargins(
        QMargins(percentOf(margins.Left, size.width()), percentOf(margins.Top, size.height()),
                 percentOf(margins.Right, size.width()), percentOf(margins.Bottom, size.height())));
}

void TChartViewImpl::SetAxisLabelFunction(std::function<QString(double value)> labelOf)
{
    if (labelOf)
        plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TLaneTicker(std::move(labelOf))));
    else
        plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TValueTicker(decimalSeparator)));
    RequestUpdate();
}

void TChartViewImpl::AlignWith(TChartViewImpl& other)
{
    // Automatic margins differ with the label widths; one margin group gives both plots the larger ones.
    auto* group = new QCPMarginGroup(plot);
    plot->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, group);
    other.plot->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, group);
    partner = &other.view;
    partnerImpl = &other;
    other.partner = &view;
    other.partnerImpl = this;

    const auto follow = [](TChartViewImpl& from, TChartViewImpl& to) {
        QObject::connect(from.plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &to.view,
                         [&to](const QCPRange& range) {
                             to.plot->xAxis->setRange(range);
                             to.RequestUpdate();
                         });
    };
    follow(*this, other);
    follow(other, *this);
    RequestUpdate();
    other.RequestUpdate();
}

void TChartViewImpl::RequestUpdate()
{
    if (updatePending)
        return;
    updatePending = true;
    QMetaObject::invokeMethod(
        &view, [this] { flush(); }, Qt::QueuedConnection);
}

void TChartViewImpl::prepare()
{
    if (!model)
        return;
    const bool rightAxisUsed = std::ranges::any_of(
        model->Series(), [](const TSeries* series) { return series->Axis() == TVerticalAxis::Right; });
    plot->yAxis2->setVisible(rightAxisUsed);
    if (model->LeftAxis().Automatic)
        plot->yAxis->rescale();
    if (model->RightAxis().Automatic)
        plot->yAxis2->rescale();
    plot->axisRect()->setMinimumMargins(
        QMargins(roomForFourDigits(*plot->yAxis), 0, roomForFourDigits(*plot->yAxis2), 0));
    // The partner's margins take part in ours, so its tick labels must be current before either is laid out.
    plot->plotLayout()->update(QCPLayoutElement::upPreparation);
}

void TChartViewImpl::flush()
{
    if (!updatePending)
        return;
    updatePending = false;
    TChartViewImpl* other = partner ? partnerImpl : nullptr;
    prepare();
    wrapLegend(view.size());
    if (other)
        other->prepare();
    const QMargins before = plot->axisRect()->margins();
    plot->replot();
    if (other && plot->axisRect()->margins() != before)
        other->RequestUpdate();
    // Keys, the wheel or the buttons moved the time or the series under a mouse that rests on the plot.
    tellPointer();
}

template <typename TDraw> void TChartViewImpl::exportAt(QSize size, TDraw draw)
{
    prepare();
    if (partner)
        partnerImpl->prepare();
    ApplyMargins(size);
    wrapLegend(size);
    draw();
    ApplyMargins(view.size());
    wrapLegend(view.size());
}

void TChartViewImpl::wrapLegend(QSize size)
{
    QCPLegend& legend = *plot->legend;
    if (!legend.visible() || legend.itemCount() == 0)
        return;
    int widest = 1;
    // The count takes in the empty cells of the last row.
    for (int i = 0; i < legend.itemCount(); ++i) {
        if (const QCPAbstractLegendItem* item = legend.item(i))
            widest = std::max(widest, item->minimumOuterSizeHint().width());
    }
    const QMargins outside = plot->plotLayout()->margins();
    const int room = size.width() - outside.left() - outside.right() - legend.margins().left() -
                     legend.margins().right() - 2 * legend.borderPen().width();
    const int columns = std::max(1, (room + legend.columnSpacing()) / (widest + legend.columnSpacing()));
    if (columns == legend.wrap() && legend.columnCount() <= columns)
        return;
    legend.setWrap(columns);
    legend.setFillOrder(QCPLegend::foColumnsFirst, true);
}

QPixmap TChartViewImpl::ToPixmap(int width, int height, double pixelRatio)
{
    QPixmap result;
    exportAt(QSize(width, height), [&] { result = plot->toPixmap(width, height, pixelRatio); });
    return result;
}

void TChartViewImpl::coverOverflow(QCPPainter& painter, QSize size)
{
    // SVG keeps no clipping, so lines and bars would run on past the plot area: what lies around it is covered
    // with the background and drawn again without the series and the grid.
    const QRegion around = QRegion(QRect(QPoint(0, 0), size)) - QRegion(plot->axisRect()->rect());
    for (const QRect& part : around)
        painter.fillRect(part, Qt::white);
    QCPLayer* grid = plot->layer(QStringLiteral("grid"));
    grid->setVisible(false);
    for (int i = 0; i < plot->plottableCount(); ++i)
        plot->plottable(i)->setVisible(false);
    plot->setBackground(QBrush(Qt::NoBrush));
    plot->toPainter(&painter, size.width(), size.height());
    plot->setBackground(QBrush(Qt::white));
    for (int i = 0; i < plot->plottableCount(); ++i)
        plot->plottable(i)->setVisible(true);
    grid->setVisible(true);
}

void TChartViewImpl::Render(QPainter& painter, const QRectF& target, QSize size)
{
    // Fonts are sized for the screen, so drawn straight onto a printer of 1200 dpi they would come out 12.5 times
    // too large against the plot. Recorded at screen resolution, the picture scales text and lines alike.
    QPicture picture;
    exportAt(size, [&] {
        QCPPainter recorder(&picture);
        recorder.setModes(QCPPainter::pmVectorized | QCPPainter::pmNoCaching | QCPPainter::pmNonCosmetic);
        plot->toPainter(&recorder, size.width(), size.height());
        if (painter.paintEngine()->type() == QPaintEngine::SVG)
            coverOverflow(recorder, size);
    });
    // Playing the picture already scales from its resolution to the device's; what remains is the target's size.
    const QPaintDevice& device = *painter.device();
    const double scaleX = target.width() / size.width() * picture.logicalDpiX() / device.logicalDpiX();
    const double scaleY = target.height() / size.height() * picture.logicalDpiY() / device.logicalDpiY();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scaleX, scaleY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

TChartView::TChartView(TChart& model, QChar decimalSeparator, QWidget* parent)
    : QWidget(parent), impl(std::make_unique<TChartViewImpl>(*this, model, decimalSeparator))
{
    // A click gives the chart the keyboard, so that keys can move through the data.
    setFocusPolicy(Qt::StrongFocus);
}

TChartView::~TChartView() = default;

void TChartView::SetAxisLabelFunction(std::function<QString(double value)> labelOf)
{
    impl->SetAxisLabelFunction(std::move(labelOf));
}

void TChartView::AlignWith(TChartView& other)
{
    impl->AlignWith(*other.impl);
}

int TChartView::PlottableCount() const
{
    return impl->PlottableCount();
}

QPixmap TChartView::ToPixmap(int width, int height, double pixelRatio)
{
    return impl->ToPixmap(width, height, pixelRatio);
}

void TChartView::SetCursorLine(std::optional<TDateTime> at)
{
    impl->SetCursorLine(at);
}

bool TChartView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave)
        impl->LeavePointer();
    return QWidget::eventFilter(watched, event);
}

void TChartView::Render(QPainter& painter, const QRectF& target, QSize size)
{
    impl->Render(painter, target, size);
}

void TChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    impl->ApplyMargins(event->size());
    impl->RequestUpdate();
}
