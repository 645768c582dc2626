#pragma once

#include "platform/Platform.h"

#include <vector>

namespace evermarch {

/// Shakes the fighters for a moment when the player taps. Wackeln is to wobble.
class WackelManager {
public:
    explicit WackelManager(Platform& platform);

    void StartWackeln();
    /// An object stays displaced in the frame in which its time runs out.
    void Update();

private:
    struct Wiggler {
        SceneObject object;
        Vector3 startPosition;
        float wackelTimer = 0;
    };

    Platform& platform_;
    std::vector<Wiggler> gameObjectsToWiggle_;
};

} // namespace evermarch
