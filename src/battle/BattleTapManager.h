#pragma once

#include "core/Data.h"
#include "core/EasedBar.h"
#include "core/WackelManager.h"

namespace evermarch {

/// Turns taps into a fading power that makes the hero up to twice as strong.
class BattleTapManager {
public:
    BattleTapManager(Data& data, Platform& platform, WackelManager& wobble);

    void BattleTapManagerRun();
    void BattleTapButton();

private:
    Data& data_;
    const FrameTime& time_;
    WackelManager& wobble_;
    LargeNumber currentBattleTapPower_;

    SceneScope objects_;
    SceneObject battleTapBar_ = objects_("battleTapBar");
    EasedBar tapBarFill_{objects_, "tapBarFill"};
    SceneObject tapBarText_ = objects_("tapBarText");
};

} // namespace evermarch
