#include "stage/Pointer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace evermarch {
namespace {

/// The events are sent when the result goes.
QTest::QTouchEventSequence Touch(QWindow& window) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(&window, screen);
}

} // namespace

void Pointer::Tap(QWindow& window, QPointF point) const {
    if (isFinger) {
        Touch(window).press(0, point.toPoint());
        Touch(window).release(0, point.toPoint());
    } else {
        QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint());
    }
}

void Pointer::Drag(QQuickItem& scroller, QPointF from, QPointF to) const {
    // A shorter one would be taken for a tap.
    constexpr qreal shortest = 40;
    constexpr int steps = 8;
    constexpr int restMilliseconds = 200;
    if (QLineF(from, to).length() < shortest) {
        return;
    }
    QWindow& window = *scroller.window();
    const auto after = [&](int step) { return (from + (to - from) * step / steps).toPoint(); };
    if (isFinger) {
        Touch(window).press(0, from.toPoint());
        for (int step = 1; step <= steps; ++step) {
            Touch(window).move(0, after(step));
        }
        Touch(window).release(0, to.toPoint());
        // Touches carry the real time, so how far the list rolled on would depend on the machine.
        QMetaObject::invokeMethod(&scroller, "cancelFlick");
    } else {
        QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(&window, after(step));
        }
        // The mouse rests before it lets go, so the list does not roll on.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint(), restMilliseconds);
    }
}

void Pointer::Wheel(QWindow& window, QPointF point, int notches) {
    QWheelEvent event(point, window.mapToGlobal(point), {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A list ignores a turn that is no later than the last one.
    QTest::lastMouseTimestamp += 1000;
    event.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace evermarch
