#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <future>

namespace evermarch {

/// An image that another thread may still be painting. `get` waits for it.
using Painting = std::shared_future<QImage>;

Painting Finished(QImage image);

/// Pictures as they were last painted, so that equal ones share their pixels and a screen opens
/// quickly the second time. The longest unused go first.
class SpriteCache {
public:
    /// Not `valid` when there is none.
    Painting Find(const QString& key);
    /// Has `paint` run on another thread, so that a screen's pictures are painted side by side.
    Painting Order(const QString& key, std::function<QImage()> paint);
    Painting Keep(const QString& key, QImage image);

    void Clear();

private:
    static constexpr qsizetype budgetBytes = 24 << 20;

    /// What a painting costs is known only when it is done.
    void KeepWhatIsDone();

    QCache<QString, Painting> done_{budgetBytes};
    QHash<QString, Painting> underWay_;
};

} // namespace evermarch
