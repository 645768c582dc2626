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

QImage Render(const QByteArrayList& drawings, QSize box, bool opaque) {
    QImage image = ClearImage(box);
    QPainter painter(&image);
    for (const QByteArray& drawing : drawings) {
        QSvgRenderer renderer(drawing);
        renderer.setAspectRatioMode(opaque ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        renderer.render(&painter);
    }
    painter.end();
    if (opaque) {
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    }
    // The hero's layers are mostly empty, and what is cut away is never blended.
    const QRect area = DrawnArea(image);
    QImage trimmed = image.copy(area);
    trimmed.setOffset(area.topLeft());
    return trimmed;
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
    return {Cache().Order(key, std::bind_front(Render, Drawings(), box, opaque_),
                          box.width() * box.height()),
            {}};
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
