#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// Hands out the shop's diamonds (Diamant), and says so for a moment.
class ShopManager {
public:
    ShopManager(Data& data, Platform& platform);

    void ShopManagerRun();
    void GrantDiamonds(LargeNumber amount);

private:
    Data& data_;
    const FrameTime& time_;

    /// What the notice shows.
    LargeNumber diamantReward_;

    SceneScope objects_;
    SceneObject showDiamantReward_ = objects_("ShowDiamantReward");
    SceneObject diamantRewardText_ = objects_("diamantRewardText");
};

} // namespace evermarch
