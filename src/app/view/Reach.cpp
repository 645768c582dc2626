/*
 * Finds out which item of a Qt Quick window a left tap would land on, and from that whether a
 * control can be tapped at all. Listing and hit test both take children in drawing order, but the
 * hit test starts from the end, since what is drawn last lies on top. `PointInReach` trusts no
 * geometry of its own: it tries points and accepts one only if the hit test returns that very
 * control. Points handed in and out are in scene coordinates.
 */
#include "view/Reach.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace evermarch {
namespace {

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // Has to be stable, so that siblings of equal z keep their order: with z of 0, 1, 0 the second
    // child moves to the end and the other two stay as they were.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QQuickItem* TopmostAt(QQuickItem& item, QPointF point) {
    // A point outside rules out the children only if the item clips; otherwise they may stick out
    // beyond its bounds and still be hit.
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = ChildrenInDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = TopmostAt(**child, point)) {
            return hit;
        }
    }
    // A MouseArea has an `enabled` of its own, which hides the item's.
    const bool takesTap = inside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) &&
                          item.property("enabled").toBool();
    return takesTap ? &item : nullptr;
}

} // namespace

bool IsSeen(const QQuickItem& item) {
    // `opacity` is each item's own value, so a child at 1 in a parent at 0 is found out only by
    // climbing. `isVisible` already takes the parents into account.
    for (const QQuickItem* layer = &item; layer != nullptr; layer = layer->parentItem()) {
        if (layer->opacity() == 0) {
            return false;
        }
    }
    return item.isVisible();
}

QQuickItem* TappedAt(const QQuickItem& inWindow, QPointF point) {
    // The item must be in a window, since `window()` is dereferenced unchecked.
    return TopmostAt(*inWindow.window()->contentItem(), point);
}

QList<QQuickItem*> ItemsOf(QQuickItem& root) {
    QList<QQuickItem*> items{&root};
    for (QQuickItem* child : ChildrenInDrawingOrder(root)) {
        // Each child comes with its whole subtree before the next sibling.
        items << ItemsOf(*child);
    }
    return items;
}

QList<QQuickItem*> ControlsOf(QQuickItem& root) {
    QList<QQuickItem*> items = ItemsOf(root);
    items.removeIf([](const QQuickItem* item) { return !item->property("action").isValid(); });
    return items;
}

std::optional<QPointF> PointInReach(QQuickItem& control) {
    if (!IsSeen(control)) {
        return std::nullopt;
    }
    // A large control, such as the shade around a sheet, may be covered in its middle.
    for (const qreal down : {0.5, 0.15, 0.85}) {
        // In a control 200 high the points tried lie at 100, 30 and 170, halfway across. A child
        // that takes the tap itself counts as cover.
        const QPointF point = control.mapToScene({control.width() / 2, control.height() * down});
        if (TappedAt(control, point) == &control) {
            return point;
        }
    }
    return std::nullopt;
}

bool PointWithin(QQuickItem& item, QPointF point) {
    const QQuickItem* hit = TappedAt(item, point);
    return hit != nullptr && (hit == &item || item.isAncestorOf(hit));
}

} // namespace evermarch
