#include "view/Picture.h"

#include "view/SpriteCache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace evermarch {
namespace {

/// The part of `image` that is not transparent, with one clear pixel around it for filtering.
QRect DrawnArea(const QImage& image) {
    QRect area;
    const auto drawn = [](QRgb pixel) { return pixel != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = line + image.width();
        const auto* first = std::find_if(line, end, drawn);
        if (first != end) {
            const auto last =
                std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), drawn);
            area |=
                QRect(static_cast<int>(first - line), y, static_cast<int>(last.base() - first), 1);
        }
    }
    return area.adjusted(-1, -1, 1, 1);
}

/// A picture of at least this many pixels is painted in two bands side by side, since it would
/// otherwise be the last of its screen's to be done.
constexpr qsizetype bandedPixels = 200'000;

/// Paints the rows from `top` to `bottom` of a picture of `box` into `pixels`, which holds them
/// all.
void PaintRows(const QByteArrayList& drawings, QSize box, bool opaque, uchar* pixels,
               qsizetype bytesPerLine, int top, int bottom) {
    QImage rows(pixels + top * bytesPerLine, box.width(), bottom - top, bytesPerLine,
                QImage::Format_ARGB32_Premultiplied);
    rows.fill(Qt::transparent);
    QPainter painter(&rows);
    for (const QByteArray& drawing : drawings) {
        QSvgRenderer renderer(drawing);
        renderer.setAspectRatioMode(opaque ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, -top), box));
    }
}

QImage Finish(QImage image, bool opaque) {
    if (opaque) {
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    }
    // The hero's layers are mostly empty, and what is cut away is never blended.
    const QRect area = DrawnArea(image);
    QImage trimmed = image.copy(area);
    trimmed.setOffset(area.topLeft());
    return trimmed;
}

/// Has the picture painted on other threads.
Painting Order(SpriteCache& cache, const QString& key, const QByteArrayList& drawings, QSize box,
               bool opaque) {
    const qsizetype pixels = static_cast<qsizetype>(box.width()) * box.height();
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qWarning("A picture of %d x %d pixels is too large to paint", box.width(), box.height());
        return Finished(std::move(image));
    }
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // The band beneath waits for the one above, which is handed out first, and then owns the
    // image alone.
    const int middle = pixels >= bandedPixels ? box.height() / 2 : 0;
    Painting above;
    if (middle > 0) {
        above = Later(
            [=] {
                PaintRows(drawings, box, opaque, bits, bytesPerLine, 0, middle);
                return QImage();
            },
            pixels);
    }
    return cache.Order(
        key,
        [=, image = std::move(image)]() mutable {
            PaintRows(drawings, box, opaque, bits, bytesPerLine, middle, box.height());
            if (above.valid()) {
                above.wait();
            }
            return Finish(std::move(image), opaque);
        },
        pixels);
}

} // namespace

Picture::Picture(QQuickItem* parent) : SpriteItem(parent) {
    connect(this, &Picture::sourceChanged, this, &Picture::Repaint);
    connect(this, &Picture::lookChanged, this, &Picture::Repaint);
}

SpriteItem::Sprite Picture::Paint(qreal scale) {
    const QSize box = (size() * scale).toSize();
    if (source_.isEmpty() || box.isEmpty()) {
        return {};
    }
    QString key =
        QStringLiteral("%1 %2 %3 %4").arg(source_).arg(box.width()).arg(box.height()).arg(opaque_);
    key += overlays_.join(' ');
    for (const QVariant& color : std::as_const(recolor_)) {
        key += color.toString();
    }
    if (Painting known = Cache().Find(key); known.valid()) {
        return {std::move(known), {}};
    }
    return {Order(Cache(), key, Drawings(), box, opaque_), {}};
}

QByteArrayList Picture::Drawings() const {
    QByteArrayList drawings;
    for (const QString& source : QStringList(source_) + overlays_) {
        QFile file(":/art/" + source + ".svg");
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("There is no picture \"%s\"", qUtf8Printable(source));
            continue;
        }
        QByteArray& drawing = drawings.emplace_back(file.readAll());
        for (const auto& [from, to] : recolor_.asKeyValueRange()) {
            drawing.replace(from.toLatin1(), to.toString().toLatin1());
        }
    }
    return drawings;
}

} // namespace evermarch
