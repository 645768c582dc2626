#pragma once

#include "view/SpriteCache.h"

#include <QQuickItem>

namespace evermarch {

class GameBridge;

QImage ClearImage(QSize size);

/// An item that is painted once, at the size that it has on screen, and from then on only copied.
/// That keeps it sharp in a window of any size and cheap on the software renderer. Nothing is
/// painted while the item is out of sight.
///
/// Its heirs name it with its namespace, without which qmllint does not find it. A property that
/// bindings read has a signal of its own, since a shared one would look like a binding loop.
class SpriteItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SpriteItem(QQuickItem* parent = nullptr);

protected:
    struct Sprite {
        /// Not `valid` for an item that shows nothing.
        Painting painting;
        /// In the item's units. The image's top left corner lies its own `offset` from here.
        QPointF position;
    };

    /// `scale` is the device pixels for one unit.
    virtual Sprite Paint(qreal scale) = 0;
    /// Whether the item's size is known before its frame's polish, so that it can be handed out
    /// among the first.
    virtual bool SizedAhead() const { return false; }
    void Repaint();
    /// Whether the item shows a painting already, which the next one replaces.
    bool Painted() const { return sprite_.painting.valid(); }

    SpriteCache& Cache() const;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void PaintIfStale();

    GameBridge* game_ = nullptr;
    Sprite sprite_;
    qreal spriteScale_ = 1;
    qint64 imageInNode_ = 0;
    bool stale_ = true;
    bool queued_ = false;
};

} // namespace evermarch
