#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <functional>
#include <future>
#include <memory>

namespace evermarch {

class SpriteItem;

/// An image that another thread may still be painting. `get` waits for it.
using Painting = std::shared_future<QImage>;

Painting Finished(QImage image);
/// Has `paint` run on another thread, so that a screen's pictures are painted side by side. Of
/// those that wait for a thread, the one with the most `pixels` goes first: the largest are the
/// last to be done.
Painting Later(std::function<QImage()> paint, qsizetype pixels);

/// Small images that the painting threads share, such as the outlines of letters. Any thread may
/// use it.
class StampCache {
public:
    /// A null image when there is none.
    QImage Find(const QString& key);
    void Keep(const QString& key, const QImage& stamp);

private:
    static constexpr qsizetype budgetBytes = 4 << 20;

    QMutex mutex_;
    QCache<QString, QImage> stamps_{budgetBytes};
};

/// Pictures as they were last painted, so that equal ones share their pixels and a screen opens
/// quickly the second time. The longest unused go first.
class SpriteCache {
public:
    /// Not `valid` when there is none.
    Painting Find(const QString& key);
    /// Paints `Later` and keeps what it paints.
    Painting Order(const QString& key, std::function<QImage()> paint, qsizetype pixels);
    /// Has `item` painted at the start of the next frame's polish, before the items that are not
    /// queued.
    void Queue(SpriteItem& item);
    /// The queued items that still exist, the largest first.
    QList<SpriteItem*> TakeQueued();
    /// Shared with the threads that paint, which may outlive the cache.
    const std::shared_ptr<StampCache>& Stamps() const { return stamps_; }

    void Clear();

private:
    static constexpr qsizetype budgetBytes = 24 << 20;

    /// What a painting costs is known only when it is done.
    void KeepWhatIsDone();
    void Keep(const QString& key, QImage image);

    QCache<QString, Painting> done_{budgetBytes};
    QHash<QString, Painting> underWay_;
    std::shared_ptr<StampCache> stamps_ = std::make_shared<StampCache>();
    QList<QPointer<SpriteItem>> queued_;
};

} // namespace evermarch
