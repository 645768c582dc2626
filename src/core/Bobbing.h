#pragma once

#include "platform/FrameTime.h"
#include "platform/Scene.h"

namespace evermarch {

/// Moves an object up from where it stood at start-up and down again, without end.
class Bobbing {
public:
    /// `speed` is in units a second.
    Bobbing(SceneObject object, float height, float speed)
        : object_(object), startPosition_(object.Position().y), height_(height), speed_(speed) {}

    /// A long frame carries the object past a turning point before it turns.
    void Run(const FrameTime& time);
    /// A start height of 0 stands for one that was never known: the object's present height is
    /// then taken in its place.
    void TakeStartIfUnknown();

private:
    SceneObject object_;
    float startPosition_;
    float height_;
    float speed_;
    bool moveUp_ = true;
};

} // namespace evermarch
