/*
 * Paints a rounded plate in layers: border, lip, face, then gloss. A changed property leads
 * through `Repaint` to `Paint`, which measures the plate in device pixels and copies its look. A
 * restless plate is rendered on the spot, while others share paintings through the cache, by key.
 */
#include "view/Plate.h"

#include "view/SpriteCache.h"

#include <QPainter>

namespace evermarch {
namespace {

constexpr QColor glossColor(255, 255, 255, 56);
constexpr qreal glossHeight = 18;
constexpr qreal glossInset = 8;

void FillRounded(QPainter& painter, const QRectF& area, qreal radius, const QColor& color) {
    if (area.isValid()) {
        // An area that the border has used up is skipped, so the upper bound stays above zero. A
        // radius of 24 on an area 100 by 30 becomes 15, and a negative one becomes 0.
        const qreal fitting = std::clamp(radius, 0.0, std::min(area.width(), area.height()) / 2);
        painter.setBrush(color);
        painter.drawRoundedRect(area, fitting, fitting);
    }
}

/// A plate's properties, copied for the thread that paints it.
struct Look {
    QColor color;
    qreal radius;
    qreal border;
    QColor borderColor;
    qreal lip;
    QColor shade;
    bool gloss;
};

QImage Render(const Look& look, QSize box, qreal scale) {
    // One clear pixel all round, so that rounding the plate's place never costs it an edge.
    QImage image = ClearImage(box + QSize(2, 2));
    image.setOffset({-1, -1});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each layer replaces the one beneath, so that a translucent face is not tinted by the border.
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    QRectF area(QPointF(1, 1), box);
    qreal radius = look.radius * scale;
    if (look.border > 0) {
        // Whole pixels keep the edge sharp, and a border of 2 at scale 0.2 still gets one.
        const qreal border = std::max(1.0, std::round(look.border * scale));
        FillRounded(painter, area, radius, look.borderColor);
        area.adjust(border, border, -border, -border);
        radius -= border;
    }
    // The shade fills the whole area, and the shorter face then leaves a strip of it showing
    // below.
    if (look.lip > 0) {
        FillRounded(painter, area, radius, look.shade);
        area.adjust(0, 0, 0, -std::round(look.lip * scale));
    }
    FillRounded(painter, area, radius, look.color);

    if (look.gloss) {
        // At scale 1, a face 40 high gets a streak 10 high, 6 from the top and 12 from each side.
        const qreal height = std::min(glossHeight * scale, area.height() / 4);
        const qreal inset = std::min(glossInset * scale, height * 0.6);
        // The gloss is translucent, so it has to blend with the face instead of replacing it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        FillRounded(painter,
                    {area.x() + 2 * inset, area.y() + inset, area.width() - 4 * inset, height},
                    height, glossColor);
    }
    return image;
}

} // namespace

Plate::Plate(QQuickItem* parent) : SpriteItem(parent) {
    connect(this, &Plate::colorChanged, this, &Plate::Repaint);
    connect(this, &Plate::radiusChanged, this, &Plate::Repaint);
    connect(this, &Plate::lookChanged, this, &Plate::Repaint);
}

SpriteItem::Sprite Plate::Paint(qreal scale) {
    const QSize box = (size() * scale).toSize();
    if (box.isEmpty()) {
        return {};
    }
    const Look look{color_, radius_, border_, borderColor_, lip_, shade_, gloss_};
    if (restless_) {
        return {Finished(Render(look, box, scale)), {}};
    }
    const QString key = QString::asprintf("plate %d %d %x %g %g %x %g %x %d", box.width(),
                                          box.height(), color_.rgba(), radius_, border_,
                                          borderColor_.rgba(), lip_, shade_.rgba(), gloss_);
    // Only a miss orders a painting, and the bound copy of the look stays as it is if the plate
    // changes meanwhile.
    const Painting known = Cache().Find(key);
    return {known.valid() ? known
                          : Cache().Order(key, std::bind_front(Render, look, box, scale),
                                          box.width() * box.height()),
            {}};
}

} // namespace evermarch
