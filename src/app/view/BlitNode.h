#pragma once

#include <QImage>
#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

namespace evermarch {

/// An image for the software renderer, copied rectangle by rectangle. Qt's own node draws through
/// a clip region, line by line and on several threads, which was a third of the fight's cost.
class BlitNode final : public QSGRenderNode {
public:
    explicit BlitNode(QQuickWindow& window) : window_(window) {}

    void Show(const QImage& image, const QRectF& place);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override;
    QRectF rect() const override { return place_; }

private:
    void DrawStretched(QPainter& painter, const QRegion& clip, const QTransform& toWindow);

    QQuickWindow& window_;
    QImage image_;
    QRectF place_;
};

} // namespace evermarch
