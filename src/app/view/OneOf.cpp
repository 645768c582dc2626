/*
 * Follows the channels behind a list of names and reports which is shown, choosing anew whenever
 * the list or a channel's visibility changes.
 */
#include "view/OneOf.h"

#include "view/GameBridge.h"
#include "view/SceneChannel.h"

namespace evermarch {

void OneOf::SetNames(const QStringList& names) {
    // Without this, a channel in both lists would call `Choose` twice for each change.
    for (const SceneChannel* channel : std::as_const(channels_)) {
        channel->disconnect(this);
    }
    channels_.clear();
    names_ = names;
    GameBridge& game = GameBridge::Of(*this);
    for (const QString& name : names) {
        if (SceneChannel* channel = game.Channel(name)) {
            connect(channel, &SceneChannel::shownChanged, this, &OneOf::Choose);
            channels_ << channel;
        }
    }
    emit namesChanged();
    Choose();
}

void OneOf::Choose() {
    // Counts down from the top: with only the first of three shown, it stops at 1.
    auto number = static_cast<int>(channels_.size());
    while (number > 0 && !channels_[number - 1]->Told().shown) {
        --number;
    }
    if (number != number_) {
        number_ = number;
        emit numberChanged();
    }
}

} // namespace evermarch
