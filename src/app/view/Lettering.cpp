#include "view/Lettering.h"

#include "view/SpriteCache.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QtMath>

namespace evermarch {
namespace {

// In parts of the font's size.
constexpr qreal lineHeight = 1.2;
constexpr qreal capitalHeight = 0.68;
constexpr qreal smallestShrink = 0.55;

/// Outlines are kept for this many places within a pixel.
constexpr int outlinePhases = 2;
/// A layout's work grows with its text, and a player can type any amount.
constexpr qsizetype longestText = 2000;

QFont GameFont(int pixelSize) {
    static const QString family = Lettering::LoadFont();
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QImage Stroked(const QPainterPath& path, qreal thickness, const QColor& color) {
    const QRect area = path.controlPointRect()
                           .adjusted(-thickness, -thickness, thickness, thickness)
                           .toAlignedRect();
    QImage image = ClearImage(area.size());
    image.setOffset(area.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.strokePath(path,
                       QPen(color, 2 * thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

/// How a laid out text is painted, copied for the thread that paints it.
struct Look {
    /// As laid out: shrunk, elided, and with its line breaks as separators.
    QString text;
    int pixelSize;
    qreal room;
    bool wrap;
    /// Of the room left beside a line, the part that is on its left.
    qreal share;
    QSizeF block;
    int margin;
    QColor color;
    qreal thickness;
    QColor outlineColor;
};

/// Takes and gives device pixels.
QSizeF LayOut(QTextLayout& layout, int pixelSize, qreal room, bool wrap) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFont(GameFont(pixelSize));

    QSizeF block(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        // The capitals stand in the middle of their line, whatever the font's own metrics say.
        const qreal baseline = block.height() + pixelSize * (lineHeight + capitalHeight) / 2;
        line.setPosition({0, std::round(baseline) - line.ascent()});
        block = {std::max(block.width(), line.naturalTextWidth()),
                 block.height() + pixelSize * lineHeight};
    }
    layout.endLayout();
    return block;
}

/// Stroking is slow and health texts change in every frame, so each letter is stroked once.
void DrawOutline(QPainter& painter, const QGlyphRun& run, const Look& look, StampCache& stamps) {
    const QRawFont font = run.rawFont();
    const QString style =
        font.familyName() +
        QString::asprintf(" %g %g %x ", font.pixelSize(), look.thickness, look.outlineColor.rgba());
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const int steps = qRound(places[index].x() * outlinePhases);
        const int pixel = qFloor(static_cast<qreal>(steps) / outlinePhases);
        const int phase = steps - pixel * outlinePhases;
        const QString key = style + QString::number(glyphs[index] * outlinePhases + phase);
        QImage stamp = stamps.Find(key);
        if (stamp.isNull()) {
            const qreal shift = static_cast<qreal>(phase) / outlinePhases;
            stamp = Stroked(font.pathForGlyph(glyphs[index]).translated(shift, 0), look.thickness,
                            look.outlineColor);
            stamps.Keep(key, stamp);
        }
        painter.drawImage(QPoint(pixel, qRound(places[index].y())) + stamp.offset(), stamp);
    }
}

/// Paints `layout`, which is laid out as `look` says.
QImage Letters(QTextLayout& layout, const Look& look, StampCache& stamps) {
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        line.setPosition({(look.block.width() - line.naturalTextWidth()) * look.share, line.y()});
    }
    QImage image = ClearImage({qCeil(look.block.width()) + 2 * look.margin,
                               qCeil(look.block.height()) + 2 * look.margin});
    QPainter painter(&image);
    painter.translate(look.margin, look.margin);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (look.thickness > 0) {
        for (const QGlyphRun& run : runs) {
            DrawOutline(painter, run, look, stamps);
        }
    }
    painter.setPen(look.color);
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun({}, run);
    }
    painter.end();
    return image;
}

/// The same on another thread, which lays the text out anew: a layout's fonts belong to the thread
/// that made them.
QImage Relaid(const Look& look, const std::shared_ptr<StampCache>& stamps) {
    QTextLayout layout(look.text);
    layout.setCacheEnabled(true);
    LayOut(layout, look.pixelSize, look.room, look.wrap);
    return Letters(layout, look, *stamps);
}

} // namespace

Lettering::Lettering(QQuickItem* parent) : SpriteItem(parent) {
    connect(this, &Lettering::textChanged, this, &Lettering::Repaint);
    connect(this, &Lettering::sizeChanged, this, &Lettering::Repaint);
    connect(this, &Lettering::colorChanged, this, &Lettering::Repaint);
    connect(this, &Lettering::lookChanged, this, &Lettering::Repaint);
}

QString Lettering::LoadFont() {
    const int font = QFontDatabase::addApplicationFont(":/fonts/LeagueSpartan-Bold.otf");
    return QFontDatabase::applicationFontFamilies(font).value(0);
}

SpriteItem::Sprite Lettering::Paint(qreal scale) {
    const qreal room = (widthValid() ? width() : maximumWidth_) * scale;
    QTextLayout layout(text_.left(longestText).replace('\n', QChar::LineSeparator));
    layout.setCacheEnabled(true);
    const QSizeF block = Fit(layout, scale, room);
    setImplicitSize(std::ceil(block.width() / scale), layout.lineCount() * lineHeight * size_);
    const qreal share = align_ == Qt::AlignLeft ? 0 : (align_ == Qt::AlignRight ? 1 : 0.5);
    const QPointF lines((width() * scale - block.width()) * share,
                        (height() * scale - block.height()) / 2);
    inked_ = text_.isEmpty() ? QRectF() : QRectF(lines / scale, block / scale);
    if (text_.isEmpty()) {
        return {};
    }

    const qreal thickness = outline_ * scale;
    const int pixelSize = layout.font().pixelSize();
    const Look look{layout.text(),
                    pixelSize,
                    room,
                    wrap_,
                    share,
                    block,
                    qCeil(thickness + pixelSize / 8.0),
                    color_,
                    thickness,
                    outlineColor_};
    const QPointF corner = lines - QPointF(look.margin, look.margin);
    // A screen's texts are painted beside its pictures. One that changes while it shows, as health
    // does, is painted at once: handing it over in every frame would cost more than it spares.
    const std::shared_ptr<StampCache>& stamps = Cache().Stamps();
    Painting painting = Painted() ? Finished(Letters(layout, look, *stamps))
                                  : Later(std::bind_front(Relaid, look, stamps),
                                          static_cast<qsizetype>(block.width() * block.height()));
    return {std::move(painting), QPointF(corner.toPoint()) / scale};
}

QSizeF Lettering::Fit(QTextLayout& layout, qreal scale, qreal room) {
    int pixelSize = qRound(size_ * scale);
    const int smallest = qCeil(typed_ ? readableSize * scale : pixelSize * smallestShrink);
    const auto tooTall = [&](QSizeF block) {
        return layout.lineCount() > 1 && heightValid() && block.height() > height() * scale + 2;
    };
    const auto tooWide = [&](QSizeF block) { return !wrap_ && block.width() > room + 1; };

    QSizeF block = LayOut(layout, pixelSize, room, wrap_);
    while ((tooWide(block) || tooTall(block)) && pixelSize > smallest) {
        const int fitting = tooWide(block) ? qFloor(pixelSize * room / block.width()) : pixelSize;
        pixelSize = std::clamp(fitting, smallest, pixelSize - 1);
        block = LayOut(layout, pixelSize, room, wrap_);
    }
    fittedSize_ = pixelSize < qRound(size_ * scale) ? pixelSize / scale : size_;
    cut_ = tooWide(block) || tooTall(block);
    if (cut_ && !wrap_) {
        const QString line = layout.text().replace(QChar::LineSeparator, ' ');
        layout.setText(QFontMetricsF(layout.font()).elidedText(line, Qt::ElideRight, room));
        block = LayOut(layout, pixelSize, room, wrap_);
    }
    return block;
}

} // namespace evermarch
