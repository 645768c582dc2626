#pragma once

#include "core/Data.h"

// The conditions that both a location and the manager behind it test.

namespace evermarch {

inline constexpr int prestigeStage = 20;
inline constexpr int diamondPrestigePrice = 10;

// Each is due when its stage is reached and no cooldown runs.

inline bool IsPrestigeDue(const Data& data) {
    return data.stageLevel >= prestigeStage && data.prestigeCurrentTime == 0;
}

inline bool IsRebirthDue(const Data& data) {
    return data.stageLevel >= data.stageToRebirth && data.rebirthCurrentTime == 0;
}

} // namespace evermarch
