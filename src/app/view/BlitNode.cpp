#include "view/BlitNode.h"

#include <QPainter>
#include <QQuickWindow>

namespace evermarch {

void BlitNode::Show(const QImage& image, const QRectF& place) {
    if (image.cacheKey() != image_.cacheKey() || place != place_) {
        image_ = image;
        place_ = place;
        markDirty(DirtyMaterial);
    }
}

void BlitNode::render(const RenderState* state) {
    auto& painter = *static_cast<QPainter*>(
        window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    const QTransform toWindow = matrix()->toTransform();
    const QRectF target = toWindow.mapRect(place_);
    const QSizeF stretch = target.size() - image_.size();
    const bool pixelForPixel = !toWindow.isRotating() && toWindow.m11() > 0 && toWindow.m22() > 0 &&
                               std::abs(stretch.width()) + std::abs(stretch.height()) < 0.01;
    painter.setOpacity(inheritedOpacity());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel);
    painter.resetTransform();
    if (!pixelForPixel) {
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(toWindow);
        painter.drawImage(place_, image_);
        return;
    }
    painter.setClipping(false);
    const QRect covered(target.topLeft().toPoint(), image_.size());
    for (const QRect& dirty : *state->clipRegion()) {
        if (const QRect part = dirty & covered; !part.isEmpty()) {
            painter.drawImage(part.topLeft(), image_, part.translated(-covered.topLeft()));
        }
    }
}

QSGRenderNode::RenderingFlags BlitNode::flags() const {
    return image_.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
}

} // namespace evermarch
