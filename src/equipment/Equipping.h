#pragma once

#include "core/Feeds.h"

namespace evermarch {

/// Equips a tier, by hand or automatically. That completes the guide's step for a first item, and
/// its step for a better one if the hero has ever reached `betterItemStage`.
inline void EquipTier(Data& data, EquipmentSlot slot, int tier, int betterItemStage) {
    constexpr int firstItemGoal = 24;
    constexpr int betterItemGoal = 31;

    data.armory[slot].equippedTier = tier;
    LatchGoal(data, firstItemGoal);
    if (data.stageMaxLeader >= betterItemStage) {
        LatchGoal(data, betterItemGoal);
    }
}

} // namespace evermarch
