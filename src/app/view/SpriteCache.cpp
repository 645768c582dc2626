/*
 * Keeps paintings by key, first as futures under way, then as finished images within a budget of
 * bytes. `Order` starts a painting, and each `Find` first moves those that are done from one store
 * to the other. Only the stamps are guarded by a mutex, because the painting threads share them.
 */
#include "view/SpriteCache.h"

#include "view/SpriteItem.h"

#include <QThreadPool>

#include <algorithm>
#include <climits>

namespace evermarch {

Painting Finished(QImage image) {
    std::promise<QImage> promise;
    promise.set_value(std::move(image));
    return promise.get_future();
}

Painting Later(std::function<QImage()> paint, qsizetype pixels) {
    // A packaged task cannot be copied, so the job holds it by shared pointer, which also keeps it
    // alive until it has run.
    const auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(paint));
    Painting painting = task->get_future();
    // The global pool and no other: outside it, QPainter hands every shape over to it in pieces,
    // which costs more than filling them.
    QThreadPool::globalInstance()->start([task] { (*task)(); },
                                         static_cast<int>(std::min<qsizetype>(pixels, INT_MAX)));
    return painting;
}

QImage StampCache::Find(const QString& key) {
    const QMutexLocker lock(&mutex_);
    const QImage* known = stamps_.object(key);
    // Copied while the lock is held, since another thread's `Keep` may evict the entry right
    // after.
    return known != nullptr ? *known : QImage();
}

void StampCache::Keep(const QString& key, const QImage& stamp) {
    const QMutexLocker lock(&mutex_);
    stamps_.insert(key, new QImage(stamp), stamp.sizeInBytes());
}

Painting SpriteCache::Find(const QString& key) {
    KeepWhatIsDone();
    const Painting* known = done_.object(key);
    return known != nullptr ? *known : underWay_.value(key);
}

Painting SpriteCache::Order(const QString& key, std::function<QImage()> paint, qsizetype pixels) {
    Painting painting = Later(std::move(paint), pixels);
    underWay_.insert(key, painting);
    return painting;
}

void SpriteCache::Keep(const QString& key, QImage image) {
    // Read before the image is moved away. At 4 bytes a pixel, 2000 x 2000 makes 16,000,000 bytes,
    // more than half the budget (12,582,912), so it is not kept; whoever holds its future still
    // has it.
    const qsizetype bytes = image.sizeInBytes();
    // A huge one would push out all the others.
    if (bytes <= budgetBytes / 2) {
        done_.insert(key, new Painting(Finished(std::move(image))), bytes);
    }
}

void SpriteCache::Queue(SpriteItem& item) {
    queued_ << &item;
}

QList<SpriteItem*> SpriteCache::TakeQueued() {
    QList<SpriteItem*> items;
    // The queue is emptied before the walk, so an item queued later lands in a fresh list.
    for (const QPointer<SpriteItem>& item : std::exchange(queued_, {})) {
        if (item != nullptr) {
            items << item.data();
        }
    }
    const auto pixels = [](const SpriteItem* item) { return item->width() * item->height(); };
    std::ranges::stable_sort(items, std::greater(), pixels);
    return items;
}

void SpriteCache::Clear() {
    done_.clear();
    underWay_.clear();
    // Replaced, not emptied: a thread that still paints with the old stamps keeps them through its
    // own pointer.
    stamps_ = std::make_shared<StampCache>();
}

void SpriteCache::KeepWhatIsDone() {
    for (auto entry = underWay_.begin(); entry != underWay_.end();) {
        // A wait of zero only asks whether the painting is done, so `get` below never blocks.
        if (entry->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Keep(entry.key(), entry->get());
            entry = underWay_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace evermarch
