#pragma once

#include <QCache>
#include <QImage>
#include <QString>

namespace evermarch {

/// Pictures as they were last painted, so that equal ones share their pixels and a screen opens
/// quickly the second time. The longest unused go first.
class SpriteCache {
public:
    template <typename Painter>
    QImage Get(const QString& key, Painter paint) {
        if (const QImage* known = images_.object(key)) {
            return *known;
        }
        QImage image = paint();
        // A huge one would push out all the others.
        if (image.sizeInBytes() <= budgetBytes / 2) {
            images_.insert(key, new QImage(image), image.sizeInBytes());
        }
        return image;
    }

    void Clear() { images_.clear(); }

private:
    static constexpr qsizetype budgetBytes = 24 << 20;

    QCache<QString, QImage> images_{budgetBytes};
};

} // namespace evermarch
