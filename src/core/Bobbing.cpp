/*
 * Moves an object's height by speed times frame time, and picks the direction for the next run
 * afterwards.
 */
#include "core/Bobbing.h"

namespace evermarch {

void Bobbing::Run(const FrameTime& time) {
    Vector3 position = object_.Position();
    position.y += (moveUp_ ? speed_ : -speed_) * time.deltaTime;
    object_.SetPosition(position);
    // From a start of 5 with height 10, it turns down at 15 or above and up again only below or at
    // 5.
    moveUp_ = moveUp_ ? position.y < startPosition_ + height_ : position.y <= startPosition_;
}

void Bobbing::TakeStartIfUnknown() {
    if (startPosition_ == 0) {
        startPosition_ = object_.Position().y;
    }
}

} // namespace evermarch
