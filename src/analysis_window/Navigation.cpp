// Moving through the data: the span box, the track bar, the jump and scroll buttons, the scroll timer, the mouse
// gestures on the values chart and the keys of a focused chart.
#include "ChildForm.h"

#include "ChartView.h"
#include "DateTexts.h"
#include "Error.h"
#include "Spans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Held down, a scroll button steps this often.
constexpr int ScrollInterval = 25;
// A scroll step moves the stretch by this share of its width.
constexpr double ScrollShare = 0.025;

// The first day of the month after the one `monthStart` lies in, at the same day number.
TDateTime nextMonth(TDateTime monthStart)
{
    const TDate date = DecodeDate(monthStart);
    return date.Month == 12 ? EncodeDate(date.Year + 1, 1, date.Day) : EncodeDate(date.Year, date.Month + 1, date.Day);
}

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

    connect(ButtonJumpLeft, &QToolButton::clicked, this, [this] { guarded([&] { ButtonJumpLeftClick(); }); });
    connect(ButtonJumpRight, &QToolButton::clicked, this, [this] { guarded([&] { ButtonJumpRightClick(); }); });
    connect(ButtonScrollLeft, &QToolButton::clicked, this, [this] { guarded([&] { ButtonScrollLeftClick(); }); });
    connect(ButtonScrollRight, &QToolButton::clicked, this, [this] { guarded([&] { ButtonScrollRightClick(); }); });
    // Presses, releases and the space bar are watched in eventFilter, for the held-down scrolling.
    ButtonScrollLeft->installEventFilter(this);
    ButtonScrollRight->installEventFilter(this);

    ScrollTimer = new QTimer(this);
    ScrollTimer->setSingleShot(true);
    connect(ScrollTimer, &QTimer::timeout, this, [this] { guarded([&] { ScrollTimerStep(); }); });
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
    case QEvent::MouseButtonPress:
        if (scrollButton && SelectedSpan() != SpanMonth)
            StartScrollTimer(right);
        break;
    case QEvent::MouseButtonRelease:
        if (scrollButton)
            StopScrollTimer();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (scrollButton && key == Qt::Key_Space && SelectedSpan() != SpanMonth) {
            StopScrollTimer();
            guarded([&] { right ? ScrollStepRight() : ScrollStepLeft(); });
        } else if (!scrollButton) {
            bool handled = false;
            guarded([&] { handled = chartKeyPressed(key); });
            return handled;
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
        StepLeftOrRight(key == Qt::Key_Right);
        return true;
    case Qt::Key_PageUp:
        ButtonJumpLeftClick();
        return true;
    case Qt::Key_PageDown:
        ButtonJumpRightClick();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        JumpToEnd(key == Qt::Key_End);
        return true;
    default:
        return false;
    }
}

void TChildform::StepLeftOrRight(bool right)
{
    if (SelectedSpan() == SpanMonth)
        right ? ButtonScrollRightClick() : ButtonScrollLeftClick();
    else
        right ? ScrollStepRight() : ScrollStepLeft();
}

int TChildform::SelectedSpan() const
{
    return SpanTextTyped ? -1 : SpanTime->currentIndex();
}

void TChildform::setSliderDetached(int maximum, int position)
{
    const QSignalBlocker blocker(SliderTime);
    SliderTime->setMaximum(maximum);
    SliderTime->setValue(position);
}

void TChildform::setMouseAction(TMouseAction action)
{
    Chart.SetMouseAction(action);
}

void TChildform::setTimeLabels(const QString& format)
{
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.LabelFormat = format;
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
}

void TChildform::UndoZoom()
{
    if (!UnzoomedWindow)
        return;
    const auto [minimum, maximum] = *UnzoomedWindow;
    UnzoomedWindow.reset();
    SetTimeWindow(minimum, maximum);
}

void TChildform::SpanTimeChange(int selected)
{
    if (!HasAnalysis())
        return;
    UndoZoom();
    // The daily totals exist only in the month span.
    for (TChannel total : {Volume, Energy}) {
        if (selected != SpanMonth)
            Channels[total].Box->setChecked(false);
        Channels[total].Box->setEnabled(selected == SpanMonth);
    }

    if (MonthMode && selected >= 0 && selected <= SpanDay) {
        MonthMode = false;
        StartHour = 0;
        EndHour = 24;
        DayIndex = unsigned(Analysis->GetDayIndexByMonth(int(MonthIndex)));
        CurrentStart = Analysis->GetStartDate(DayIndex);
        SetTimeWindow(CurrentStart, CurrentStart + 1);
        setTimeLabels(QStringLiteral("hh:mm"));
        setTitleLine(LongDateText(CurrentStart, Language));
    }
    if (selected == SpanMonth && !MonthMode) {
        MonthMode = true;
        StartHour = 0;
        MonthIndex = unsigned(Analysis->GetMonthIndexByDay(int(DayIndex)));
        CurrentStart = Analysis->GetDateByMonthIndex(int(MonthIndex));
        SetTimeWindow(CurrentStart, nextMonth(CurrentStart));
        setTimeLabels(QStringLiteral("dd."));
        setTitleLine(MonthText(CurrentStart, Language));
    }

    if (IsHourSpan(selected)) {
        const unsigned hours = SpanTable[selected].Hours;
        if (hours == EndHour - StartHour)
            return;
        StartHour = std::min(StartHour, 24 - hours);
        EndHour = StartHour + hours;
        setSliderDetached(int(24 - hours), int(StartHour));
        setMouseAction(TMouseAction::Pan);
        SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    } else if (selected == SpanMonth) {
        setSliderDetached(Analysis->GetMonthCount() - 1, int(MonthIndex));
        StartHour = 0;
        EndHour = SpanTable[SpanMonth].Hours;
        setMouseAction(TMouseAction::Zoom);
    } else {
        StartHour = 0;
        EndHour = 24;
        setSliderDetached(Analysis->GetDayCount() - 1, int(DayIndex));
        setMouseAction(TMouseAction::Zoom);
        SetTimeWindow(CurrentStart, CurrentStart + 1);
    }
    SliderTime->setEnabled(SliderTime->maximum() > 0);
    UpdateLocalActions();
}

void TChildform::SliderTimeChange(int position)
{
    if (!HasAnalysis())
        return;
    UndoZoom();
    const int selected = SelectedSpan();
    if (selected == SpanMonth) {
        MonthIndex = unsigned(position);
        CurrentStart = Analysis->GetDateByMonthIndex(position);
        SetTimeWindow(CurrentStart, nextMonth(CurrentStart));
        setTitleLine(MonthText(CurrentStart, Language));
        return;
    }
    if (selected == SpanDay) {
        DayIndex = unsigned(position);
        CurrentStart = Analysis->GetStartDate(DayIndex);
    } else {
        EndHour = EndHour + unsigned(position) - StartHour;
        StartHour = unsigned(position);
    }
    SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    setTitleLine(LongDateText(CurrentStart, Language));
    UpdateLocalActions();
}

void TChildform::JumpToDay(unsigned dayIndex)
{
    DayIndex = dayIndex;
    CurrentStart = Analysis->GetStartDate(DayIndex);
    UndoZoom();
    setMouseAction(TMouseAction::Pan);
    SetTimeWindow(CurrentStart + StartHour / 24.0, CurrentStart + EndHour / 24.0);
    setTitleLine(LongDateText(CurrentStart, Language));
    UpdateLocalActions();
}

void TChildform::ButtonJumpLeftClick()
{
    if (!HasAnalysis())
        return;
    const int selected = SelectedSpan();
    if (selected == SpanMonth) {
        SliderTime->setValue(0);
    } else if (selected == SpanDay) {
        // At the first day the day is shown again, unzoomed.
        if (SliderTime->value() > 0)
            SliderTime->setValue(SliderTime->value() - 1);
        else
            SliderTimeChange(SliderTime->value());
    } else if (DayIndex > 0) {
        JumpToDay(DayIndex - 1);
    }
}

void TChildform::ButtonJumpRightClick()
{
    if (!HasAnalysis())
        return;
    const int selected = SelectedSpan();
    if (selected == SpanMonth) {
        SliderTime->setValue(SliderTime->maximum());
    } else if (selected == SpanDay) {
        if (SliderTime->value() < SliderTime->maximum())
            SliderTime->setValue(SliderTime->value() + 1);
        else
            SliderTimeChange(SliderTime->value());
    } else if (DayIndex + 1 < unsigned(Analysis->GetDayCount())) {
        JumpToDay(DayIndex + 1);
    }
}

void TChildform::JumpToEnd(bool last)
{
    if (!HasAnalysis())
        return;
    const int selected = SelectedSpan();
    if (selected == SpanMonth || selected == SpanDay) {
        const int target = last ? SliderTime->maximum() : 0;
        if (SliderTime->value() != target)
            SliderTime->setValue(target);
        else
            SliderTimeChange(target);
        return;
    }
    const unsigned target = last ? unsigned(Analysis->GetDayCount() - 1) : 0;
    if (target != DayIndex)
        JumpToDay(target);
}

void TChildform::ButtonScrollLeftClick()
{
    if (HasAnalysis() && SelectedSpan() == SpanMonth)
        SliderTime->setValue(std::max(SliderTime->value() - 1, 0));
}

void TChildform::ButtonScrollRightClick()
{
    if (HasAnalysis() && SelectedSpan() == SpanMonth)
        SliderTime->setValue(std::min(SliderTime->value() + 1, SliderTime->maximum()));
}

void TChildform::StartScrollTimer(bool right)
{
    ScrollTimer->stop();
    ScrollTimer->setInterval(ScrollInterval);
    ScrollTimerEvent = right ? TScrollStep::Right : TScrollStep::Left;
    ScrollTimer->start();
}

void TChildform::StopScrollTimer()
{
    ScrollTimer->stop();
    ScrollTimerEvent = TScrollStep::None;
}

void TChildform::ScrollTimerStep()
{
    // The next step comes one interval after this one has finished, so steps never pile up.
    ScrollTimer->stop();
    if (ScrollTimerEvent == TScrollStep::None)
        return;
    ScrollTimerEvent == TScrollStep::Right ? ScrollStepRight() : ScrollStepLeft();
    if (ScrollTimerEvent != TScrollStep::None)
        ScrollTimer->start();
}

void TChildform::ScrollStepLeft()
{
    if (!HasAnalysis() || SelectedSpan() == SpanMonth)
        return;
    const TDateTimeAxis axis = Chart.BottomAxis();
    const double step = ScrollShare * (axis.Maximum - axis.Minimum);
    SetTimeWindow(axis.Minimum - step, axis.Maximum - step);
    SyncAfterScroll();
}

void TChildform::ScrollStepRight()
{
    if (!HasAnalysis() || SelectedSpan() == SpanMonth)
        return;
    const TDateTimeAxis axis = Chart.BottomAxis();
    const double step = ScrollShare * (axis.Maximum - axis.Minimum);
    SetTimeWindow(axis.Minimum + step, axis.Maximum + step);
    SyncAfterScroll();
}

void TChildform::SyncAfterScroll()
{
    if (MonthMode || !HasAnalysis())
        return;
    const TDateTime m = Chart.BottomAxis().Minimum;
    const TDateTime M = Chart.BottomAxis().Maximum;

    // The title names every day the stretch touches.
    QString title = ShortMonthDateText(m, Language);
    for (TDateTime d = m + 1; std::floor(d) < M; d += 1)
        title += QStringLiteral(" + ") + ShortMonthDateText(d, Language);
    setTitleLine(title);

    const int lastDay = Analysis->GetDayCount() - 1;
    const auto dayOf = [](TDateTime value) { return std::floor(value); };
    int i = int(DayIndex);
    TDateTime c = CurrentStart;
    if (SelectedSpan() == SpanDay) {
        // The loaded day whose start is nearest to the stretch's start.
        if (dayOf(CurrentStart) - 0.5 > m) {
            while (i > 0) {
                c = Analysis->GetStartDate(unsigned(--i));
                if (dayOf(c) <= m)
                    break;
                CurrentStart = c;
                DayIndex = unsigned(i);
            }
        } else if (dayOf(CurrentStart) + 0.5 < m) {
            while (i < lastDay) {
                c = Analysis->GetStartDate(unsigned(++i));
                if (dayOf(c) >= m)
                    break;
                CurrentStart = c;
                DayIndex = unsigned(i);
            }
        }
        if (!(std::abs(dayOf(CurrentStart) - m) < std::abs(dayOf(c) - m))) {
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
        setSliderDetached(SliderTime->maximum(), int(DayIndex));
        UpdateLocalActions();
        return;
    }

    // The hour slot of the same length whose start is nearest to the stretch's start.
    const int length = int(EndHour) - int(StartHour);
    const int lastStart = 24 - length;
    int h = int(StartHour);
    const auto slotStart = [&](TDateTime day, int hour) { return dayOf(day) + hour / 24.0; };
    if (dayOf(CurrentStart) + (int(StartHour) - 0.5) / 24 > m) {
        while (i > 0 || h > 0) {
            if (h > 0) {
                --h;
            } else {
                h = lastStart;
                c = Analysis->GetStartDate(unsigned(--i));
            }
            if (slotStart(c, h) <= m)
                break;
            StartHour = unsigned(h);
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
    } else if (dayOf(CurrentStart) + (int(StartHour) + 0.5) / 24 < m) {
        while (i < lastDay || h < lastStart) {
            if (h < lastStart) {
                ++h;
            } else {
                h = 0;
                c = Analysis->GetStartDate(unsigned(++i));
            }
            if (slotStart(c, h) >= m)
                break;
            StartHour = unsigned(h);
            CurrentStart = c;
            DayIndex = unsigned(i);
        }
    }
    if (!(std::abs(slotStart(CurrentStart, int(StartHour)) - m) < std::abs(slotStart(c, h) - m))) {
        StartHour = unsigned(h);
        CurrentStart = c;
        DayIndex = unsigned(i);
    }
    EndHour = StartHour + unsigned(length);
    setSliderDetached(SliderTime->maximum(), int(StartHour));
    UpdateLocalActions();
}

void TChildform::ChartZoom(TDateTime minimum, TDateTime maximum)
{
    if (!HasAnalysis())
        return;
    if (maximum - minimum < OneHour) {
        const double widen = (OneHour - (maximum - minimum)) / 2;
        minimum -= widen;
        maximum += widen;
    }
    if (!UnzoomedWindow)
        UnzoomedWindow = std::pair(Chart.BottomAxis().Minimum, Chart.BottomAxis().Maximum);
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.Minimum = minimum;
    axis.Maximum = maximum;
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
}

void TChildform::ChartUndoZoom()
{
    UndoZoom();
}

void TChildform::ChartScroll(TDateTime minimum, TDateTime maximum)
{
    if (!HasAnalysis())
        return;
    // The days now in view get their series; the navigation state follows with the next scroll step.
    SetTimeWindow(minimum, maximum);
}
