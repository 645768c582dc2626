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
        DrawStretched(painter, *state->clipRegion(), toWindow);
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

void BlitNode::DrawStretched(QPainter& painter, const QRegion& clip, const QTransform& toWindow) {
    // QPainter hands a stretched image of a hundred lines or more to other threads, in pieces,
    // and waking them costs more than the drawing. So it gets fewer at a time.
    constexpr int lines = 64;
    const QRect bounds = clip.boundingRect();
    for (int top = bounds.top(); top <= bounds.bottom(); top += lines) {
        const QRegion strip = clip & QRect(bounds.left(), top, bounds.width(), lines);
        if (strip.isEmpty()) {
            continue;
        }
        // The clip is in the window's pixels, and so goes before the image's transformation.
        painter.resetTransform();
        painter.setClipRegion(strip);
        painter.setTransform(toWindow);
        painter.drawImage(place_, image_);
    }
}

QSGRenderNode::RenderingFlags BlitNode::flags() const {
    return image_.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
}

} // namespace evermarch
