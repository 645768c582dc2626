/*
 * Compares a scene object's live state with the copy that the view knows, and remembers in flags
 * what differs until `Announce` turns the flags into signals. `TextMayWait` belongs between
 * `Update` and `Announce`, as it reads the flags that the one sets and the other clears.
 */
#include "view/SceneChannel.h"

#include <utility>

namespace evermarch {

SceneChannel::SceneChannel(const SceneState& state, QObject* parent)
    : QObject(parent), state_(state), told_(state) {}

void SceneChannel::Update() {
    // Added to the flags, never assigned: `told_` is overwritten below, so a difference not yet
    // announced would be forgotten by the next update.
    shownDiffers_ |= told_.shown != state_.shown;
    textDiffers_ |= told_.text != state_.text;
    contentDiffers_ |= told_.fill != state_.fill || told_.position != state_.position ||
                       told_.scale != state_.scale;
    told_ = state_;
}

bool SceneChannel::TextMayWait(qint64 frame) {
    constexpr int framesPerText = 6;
    if (!textDiffers_ || contentDiffers_ || shownDiffers_) {
        return false;
    }
    if (frame < nextTextFrame_) {
        return true;
    }
    // A text let through at frame 100 makes later ones wait through frame 105; 106 is free again.
    nextTextFrame_ = frame + framesPerText;
    return false;
}

void SceneChannel::Announce() {
    contentDiffers_ |= std::exchange(textDiffers_, false);
    if (std::exchange(contentDiffers_, false)) {
        emit contentChanged();
    }
    if (std::exchange(shownDiffers_, false)) {
        emit shownChanged();
    }
}

} // namespace evermarch
