#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// The totals that end each frame, and the texts of the header.
class Hud {
public:
    Hud(Data& data, const SceneScope& objects) : data_(data), objects_(objects) {}

    /// Also stores `totalDef` and `coinRewardAnzeige`, which the next frame's steps read.
    void Run(LargeNumber gemBoost);

private:
    Data& data_;
    SceneScope objects_;
    SceneObject coinsText_ = objects_("coinsText");
    SceneObject diamondsText_ = objects_("diamondsText");
    SceneObject coinsRewardText_ = objects_("coinsRewardText");
    SceneObject expRewardText_ = objects_("expRewardText");
    SceneObject damagePerSecondText_ = objects_("damagePerSecondText");
    SceneObject defenceText_ = objects_("defenceText");
    SceneObject healText_ = objects_("healText");
};

} // namespace evermarch
