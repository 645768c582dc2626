#pragma once

#include "view/SpriteItem.h"

#include <QStringList>
#include <QVariantMap>

namespace evermarch {

/// A drawing from scene/art, as large as fits the item, in its middle.
class Picture : public evermarch::SpriteItem {
    Q_OBJECT
    QML_ELEMENT
    /// As in "icons/diamond". Empty draws nothing.
    Q_PROPERTY(QString source MEMBER source_ NOTIFY sourceChanged)
    /// Further drawings of the same shape, painted into the same image: large layers then cost
    /// neither memory nor blending.
    Q_PROPERTY(QStringList overlays MEMBER overlays_ NOTIFY lookChanged)
    /// Colours of the drawing to swap, as in { "#f6c79b": "#8d5a3b" }.
    Q_PROPERTY(QVariantMap recolor MEMBER recolor_ NOTIFY lookChanged)
    /// Promises that no pixel is transparent, which spares drawing what lies behind.
    Q_PROPERTY(bool opaque MEMBER opaque_ NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();
    void lookChanged();

private:
    Sprite Paint(qreal scale) override;
    bool SizedAhead() const override { return true; }
    /// The drawings to paint, from the bottom up, in their swapped colours.
    QByteArrayList Drawings() const;

    QString source_;
    QStringList overlays_;
    QVariantMap recolor_;
    bool opaque_ = false;
};

} // namespace evermarch
