#pragma once

#include "core/Data.h"

// The conditions that both a location and the manager behind it test.

namespace evermarch {

inline constexpr int prestigeStage = 20;
inline constexpr int diamondPrestigePrice = 10;

/// The stage is reached and no cooldown runs.
inline bool IsRebirthDue(const Data& data) {
    return data.stageLevel >= data.stageToRebirth && data.rebirthCurrentTime == 0;
}

} // namespace evermarch
