#pragma once

#include "view/SpriteItem.h"

#include <QColor>

namespace evermarch {

/// The rounded plate that buttons, bars and panels are made of. A `Rectangle` would do, but for
/// its corners, which the software renderer leaves ragged on a scaled canvas.
class Plate : public evermarch::SpriteItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(qreal border MEMBER border_ NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY lookChanged)
    /// The height of the darker edge along the bottom, which is drawn in `shade`.
    Q_PROPERTY(qreal lip MEMBER lip_ NOTIFY lookChanged)
    Q_PROPERTY(QColor shade MEMBER shade_ NOTIFY lookChanged)
    /// A streak of light along the top.
    Q_PROPERTY(bool gloss MEMBER gloss_ NOTIFY lookChanged)
    /// Set on a plate whose size keeps changing, so that it does not flood the cache.
    Q_PROPERTY(bool restless MEMBER restless_ NOTIFY lookChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

signals:
    void colorChanged();
    void radiusChanged();
    void lookChanged();

private:
    Sprite Paint(qreal scale) override;

    QColor color_ = Qt::white;
    qreal radius_ = 24;
    qreal border_ = 0;
    QColor borderColor_ = Qt::black;
    qreal lip_ = 0;
    QColor shade_ = Qt::black;
    bool gloss_ = false;
    bool restless_ = false;
};

} // namespace evermarch
