#pragma once

#include <QList>
#include <QPointF>

#include <optional>

class QQuickItem;

namespace evermarch {

/// `root` and everything in it, in the order in which they are drawn.
QList<QQuickItem*> ItemsOf(QQuickItem& root);

/// The controls among them: the items that can name an action.
QList<QQuickItem*> ControlsOf(QQuickItem& root);

/// Shown and not faded out: an item at no opacity still takes taps, but no player sees it.
bool IsSeen(const QQuickItem& item);

/// What a tap at that point of the window of `inWindow` lands on, if anything.
QQuickItem* TappedAt(const QQuickItem& inWindow, QPointF point);

/// A point of the window at which a tap lands on `control`; nothing when it is hidden, faded out,
/// covered or scrolled away.
std::optional<QPointF> PointInReach(QQuickItem& control);

/// Whether a tap at that point of the window lands on `item` or on something in it.
bool PointWithin(QQuickItem& item, QPointF point);

} // namespace evermarch
