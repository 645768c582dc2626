#include "view/SceneChannel.h"

#include <utility>

namespace evermarch {

SceneChannel::SceneChannel(const SceneState& state, QObject* parent)
    : QObject(parent), state_(state), told_(state) {}

void SceneChannel::Update() {
    shownDiffers_ |= told_.shown != state_.shown;
    contentDiffers_ |= told_.text != state_.text || told_.fill != state_.fill ||
                       told_.position != state_.position || told_.scale != state_.scale;
    told_ = state_;
}

void SceneChannel::Announce() {
    if (std::exchange(contentDiffers_, false)) {
        emit contentChanged();
    }
    if (std::exchange(shownDiffers_, false)) {
        emit shownChanged();
    }
}

} // namespace evermarch
