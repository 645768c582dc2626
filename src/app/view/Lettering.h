#pragma once

#include "view/SpriteItem.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QTextLayout;

namespace evermarch {

/// Plain text, never read as markup, with an outline of any thickness.
///
/// Without a width it is as wide as its text. With one, a text that is too wide first shrinks and
/// then is elided, or with `wrap` breaks into lines. It stands in the middle of its height.
class Lettering : public evermarch::SpriteItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    /// The font's size in canvas units.
    Q_PROPERTY(qreal size MEMBER size_ NOTIFY sizeChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal outline MEMBER outline_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    Q_PROPERTY(int align MEMBER align_ NOTIFY lookChanged)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY lookChanged)
    /// For an item without a width: it grows with its text only this far.
    Q_PROPERTY(qreal maximumWidth MEMBER maximumWidth_ NOTIFY lookChanged)
    /// Set where the player wrote the text. A name can be known by its beginning, unlike a number,
    /// so it is elided before it gets hard to read.
    Q_PROPERTY(bool typed MEMBER typed_ NOTIFY lookChanged)

public:
    /// The least size that reads well on a phone.
    static constexpr qreal readableSize = 36;

    explicit Lettering(QQuickItem* parent = nullptr);

    /// Loads the game's font, which is built into the program, and gives its family.
    static QString LoadFont();

    /// Whether the text had to be cut, or its lines overflow the item.
    bool IsCut() const { return cut_; }
    /// The size that the text has shrunk to.
    qreal FittedSize() const { return fittedSize_; }
    /// Where its lines lie in the item, which may be more than the item's own box.
    QRectF Inked() const { return inked_; }

signals:
    void textChanged();
    void sizeChanged();
    void colorChanged();
    void lookChanged();

private:
    Sprite Paint(qreal scale) override;
    /// Takes and gives device pixels.
    QSizeF Fit(QTextLayout& layout, qreal scale, qreal room);

    QString text_;
    qreal size_ = 40;
    QColor color_ = Qt::white;
    qreal outline_ = 0;
    QColor outlineColor_ = Qt::black;
    int align_ = Qt::AlignHCenter;
    bool wrap_ = false;
    qreal maximumWidth_ = 1e6;
    bool typed_ = false;
    bool cut_ = false;
    qreal fittedSize_ = size_;
    QRectF inked_;
};

} // namespace evermarch
