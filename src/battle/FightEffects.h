#pragma once

#include "battle/EnemyKinds.h"
#include "platform/Platform.h"

namespace evermarch {

/// The cloud that covers a one-sided fight, and the blow that finishes any other.
class FightEffects {
public:
    FightEffects(Data& data, const FrameTime& time, Random& random, const SceneScope& objects);

    /// Never takes the cloud away: the next finishing slice does.
    void RunCloud(const Odds& odds);
    bool IsCloudShown() const { return shadowCloud_.IsShown(); }

    void RunFinishingSlice(const Odds& odds);

private:
    void ShowSlice(const Odds& odds);

    Data& data_;
    const FrameTime& time_;
    Random& random_;
    int chooseCloud_ = 0;
    int chooseSlice_ = 0;

    SceneObject shadowCloud_;
    SceneGroup clouds_;
    SceneGroup slices_;
    /// For a hero without a weapon.
    SceneGroup punches_;
};

} // namespace evermarch
