// Waiting for widgets as the window system and the layouts settle them, instead of for a time.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QTest>
#include <QWidget>

/// Shows the widget and waits until the window system shows it and its nested layouts, which settle over a few rounds
/// of the event loop, keep every geometry for a round; false when that has not come by the deadline.
inline bool ShowSettled(QWidget& widget, int timeoutMs = 5000)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget, timeoutMs))
        return false;
    const auto geometries = [&widget] {
        QList<QRect> all{widget.geometry()};
        for (const QWidget* child : widget.findChildren<QWidget*>())
            all << child->geometry();
        return all;
    };
    QList<QRect> before = geometries();
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            const QList<QRect> now = geometries();
            return std::exchange(before, now) == now;
        },
        timeoutMs);
}
