// The controls that move through the data: the jump and scroll buttons with the scroll timer, and the keys of a
// focused chart. What they do is the model's.
#include "ChildForm.h"

#include "ChartView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// A triangle for a scroll button, with a bar before it for a jump button.
QIcon arrowIcon(bool right, bool bar)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPolygonF triangle;
    const double tip = bar ? 11 : 12;
    triangle << QPointF(right ? tip : 16 - tip, 8) << QPointF(right ? tip - 7 : 23 - tip, 2)
             << QPointF(right ? tip - 7 : 23 - tip, 14);
    painter.drawPolygon(triangle);
    if (bar)
        painter.drawRect(right ? QRectF(12, 2, 2, 12) : QRectF(2, 2, 2, 12));
    return QIcon(pixmap);
}

} // namespace

void TChildform::createNavigationButtons(QHBoxLayout& layout)
{
    const auto makeButton = [this](const QString& name, bool right, bool bar) {
        auto* button = new QToolButton(PanelZoomX);
        button->setObjectName(name);
        button->setIcon(arrowIcon(right, bar));
        button->setAutoRaise(false);
        return button;
    };
    ButtonJumpLeft = makeButton(QStringLiteral("ButtonJumpLeft"), false, true);
    ButtonScrollLeft = makeButton(QStringLiteral("ButtonScrollLeft"), false, false);
    ButtonScrollRight = makeButton(QStringLiteral("ButtonScrollRight"), true, false);
    ButtonJumpRight = makeButton(QStringLiteral("ButtonJumpRight"), true, true);
    for (QToolButton* button : {ButtonJumpLeft, ButtonScrollLeft, ButtonScrollRight, ButtonJumpRight})
        layout.addWidget(button);

    connect(ButtonJumpLeft, &QToolButton::clicked, this, &TChildform::ButtonJumpLeftClick);
    connect(ButtonJumpRight, &QToolButton::clicked, this, &TChildform::ButtonJumpRightClick);
    connect(ButtonScrollLeft, &QToolButton::clicked, this, &TChildform::ButtonScrollLeftClick);
    connect(ButtonScrollRight, &QToolButton::clicked, this, &TChildform::ButtonScrollRightClick);
    // Presses, releases and the space bar are watched in eventFilter, for the held-down scrolling.
    ButtonScrollLeft->installEventFilter(this);
    ButtonScrollRight->installEventFilter(this);
}

void TChildform::ButtonJumpLeftClick()
{
    ViewModel.Jump(false);
}

void TChildform::ButtonJumpRightClick()
{
    ViewModel.Jump(true);
}

void TChildform::ButtonScrollLeftClick()
{
    ViewModel.StepMonthOrYear(false);
}

void TChildform::ButtonScrollRightClick()
{
    ViewModel.StepMonthOrYear(true);
}

bool TChildform::eventFilter(QObject* watched, QEvent* event)
{
    const bool scrollButton = watched == ButtonScrollLeft || watched == ButtonScrollRight;
    const bool right = watched == ButtonScrollRight;
    switch (event->type()) {
    case QEvent::ToolTip:
        // Resting on a chart that reads out values keeps the readout rather than the hint.
        if (!scrollButton && !Readout.isEmpty())
            return true;
        break;
    case QEvent::Resize:
        // The outputs chart's margins follow its width.
        if (watched == Charts.Outputs)
            ViewModel.Channels().SetOutputsChartWidth(Charts.Outputs->width());
        break;
    case QEvent::MouseButtonPress:
        if (scrollButton)
            ViewModel.StartScrolling(right);
        break;
    case QEvent::MouseButtonRelease:
        if (scrollButton)
            ViewModel.StopScrolling();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (scrollButton && key == Qt::Key_Space && !IsCalendarSpan(ViewModel.View().Span)) {
            ViewModel.StopScrolling();
            ViewModel.Scroll(right);
        } else if (!scrollButton) {
            return chartKeyPressed(key);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TChildform::chartKeyPressed(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        ViewModel.Step(key == Qt::Key_Right);
        return true;
    case Qt::Key_PageUp:
        ViewModel.Jump(false);
        return true;
    case Qt::Key_PageDown:
        ViewModel.Jump(true);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        ViewModel.JumpToEnd(key == Qt::Key_End);
        return true;
    default:
        return false;
    }
}
