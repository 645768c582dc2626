#include "view/SpriteItem.h"

#include "view/BlitNode.h"
#include "view/GameBridge.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace evermarch {

QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SpriteItem::Repaint() {
    stale_ = true;
    if (game_ != nullptr && isVisible()) {
        polish();
        if (SizedAhead() && !std::exchange(queued_, true)) {
            Cache().Queue(*this);
        }
    }
}

SpriteCache& SpriteItem::Cache() const {
    return game_->Sprites();
}

void SpriteItem::componentComplete() {
    QQuickItem::componentComplete();
    game_ = &GameBridge::Of(*this);
    connect(game_, &GameBridge::pixelScaleChanged, this, &SpriteItem::Repaint);
    Repaint();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        Repaint();
    }
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && stale_) {
        Repaint();
    }
}

void SpriteItem::updatePolish() {
    // Whichever item comes first hands out the largest pictures before all others, which are then
    // painted beside them: a screen waits for its slowest painting.
    for (SpriteItem* item : Cache().TakeQueued()) {
        item->PaintIfStale();
    }
    PaintIfStale();
}

void SpriteItem::PaintIfStale() {
    queued_ = false;
    if (!stale_ || !isVisible()) {
        return;
    }
    spriteScale_ = game_->PixelScale();
    sprite_ = Paint(spriteScale_);
    // Only now: a size that `Paint` itself chose is one that it has painted for.
    stale_ = false;
    update();
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (!sprite_.painting.valid()) {
        delete old;
        return nullptr;
    }
    const QImage& image = sprite_.painting.get();
    // Exactly one image pixel for each device pixel, which the renderer copies without filtering.
    const QRectF place(sprite_.position + QPointF(image.offset()) / spriteScale_,
                       QSizeF(image.size()) / spriteScale_);
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = old != nullptr ? static_cast<BlitNode*>(old) : new BlitNode(*window());
        node->Show(image, place);
        return node;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        imageInNode_ = 0;
    }
    if (imageInNode_ != image.cacheKey()) {
        imageInNode_ = image.cacheKey();
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
    }
    node->setRect(place);
    return node;
}

} // namespace evermarch
