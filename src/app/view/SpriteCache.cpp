#include "view/SpriteCache.h"

#include <QThreadPool>

namespace evermarch {

Painting Finished(QImage image) {
    std::promise<QImage> promise;
    promise.set_value(std::move(image));
    return promise.get_future();
}

Painting SpriteCache::Find(const QString& key) {
    KeepWhatIsDone();
    const Painting* known = done_.object(key);
    return known != nullptr ? *known : underWay_.value(key);
}

Painting SpriteCache::Order(const QString& key, std::function<QImage()> paint) {
    const auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(paint));
    Painting painting = task->get_future();
    underWay_.insert(key, painting);
    // The global pool and no other: outside it, QPainter hands every shape over to it in pieces,
    // which costs more than filling them.
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return painting;
}

Painting SpriteCache::Keep(const QString& key, QImage image) {
    const qsizetype bytes = image.sizeInBytes();
    Painting painting = Finished(std::move(image));
    // A huge one would push out all the others.
    if (bytes <= budgetBytes / 2) {
        done_.insert(key, new Painting(painting), bytes);
    }
    return painting;
}

void SpriteCache::Clear() {
    done_.clear();
    underWay_.clear();
}

void SpriteCache::KeepWhatIsDone() {
    for (auto entry = underWay_.begin(); entry != underWay_.end();) {
        if (entry->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Keep(entry.key(), entry->get());
            entry = underWay_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace evermarch
