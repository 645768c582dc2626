#pragma once

#include "battle/EnemyKinds.h"
#include "platform/FrameTime.h"
#include "platform/Scene.h"

#include <functional>

namespace evermarch {

/// Each starts the flight of one kind of reward to its counter.
struct RewardFlights {
    std::function<void()> coins = [] {};
    std::function<void()> exp = [] {};
    std::function<void()> souls = [] {};
};

/// Pays for a kill, and announces what a treasure goblin dropped.
class KillRewards {
public:
    KillRewards(Data& data, const FrameTime& time, const SceneScope& objects);

    void OnKill(RewardFlights flights) { flights_ = std::move(flights); }

    /// Pays for the current enemy, and counts it toward the stage.
    void Credit();

    void RunGoblinPopupTimer();
    void ShowGoblinPopup(bool heroScreenOpen) const;

private:
    void PayBoss();
    void PayGoblin();
    void PayCoins(int factor);
    void PayExp(int factor);
    void HarvestSouls();

    Data& data_;
    const FrameTime& time_;
    RewardFlights flights_;
    LargeNumber showGoblinRewardTime_;

    /// In the order of `GoblinKind`.
    SceneGroup goblinPopups_;
    SceneGroup goblinTexts_;
};

} // namespace evermarch
