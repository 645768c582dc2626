#pragma once

#include "core/LargeNumber.h"

namespace evermarch {

/// More levels than this wait for the next frame. No record that was honestly played comes near
/// it; one with a need of 0 or an absurd amount would otherwise never finish its frame.
inline constexpr int mostLevelUpsInAFrame = 5000;

/// Calls `levelUp`, which takes the need off the progress and raises it, for as long as the
/// progress covers the need.
template <typename LevelUp>
void WhileLevelIsDue(const LargeNumber& progress, const LargeNumber& need, LevelUp levelUp) {
    for (int gained = 0; gained < mostLevelUpsInAFrame && progress >= need; ++gained) {
        levelUp();
    }
}

} // namespace evermarch
