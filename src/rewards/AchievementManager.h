#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// The eighteen levelled counters, and the boost that their levels give the hero.
class AchievementManager {
public:
    AchievementManager(Data& data, Platform& platform);

    /// Each level above the first adds half a percent.
    void AchievementBoost();

private:
    Data& data_;

    SceneScope objects_;
    SceneObject achievementBoostText_ = objects_("achievementBoostText");
};

} // namespace evermarch
