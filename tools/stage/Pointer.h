#pragma once

#include <QPointF>

class QQuickItem;
class QWindow;

namespace evermarch {

/// Sends a window the events of a mouse, or of a finger on a touch screen.
struct Pointer {
    bool isFinger = false;

    void Tap(QWindow& window, QPointF point) const;
    /// Drags a list or a map between two points of its window, and leaves it at rest.
    void Drag(QQuickItem& scroller, QPointF from, QPointF to) const;
    /// Turns the mouse wheel; towards the end of a list for positive `notches`.
    static void Wheel(QWindow& window, QPointF point, int notches);
};

} // namespace evermarch
