/*
 * Holds the dead hero on a countdown, then lets the button bring him back. `RunDeathManager` runs
 * `deathTime` down and swaps the timer for the prompt, and `ReviveButton` does nothing until that
 * same field is exactly 0.
 */
#include "battle/PlayerDeathManager.h"

#include "battle/BattleManager.h"
#include "core/Counting.h"
#include "core/Feeds.h"

namespace evermarch {
namespace {

/// A hero who falls to one of so many first enemies goes back a stage.
constexpr int earlyWaves = 4;

} // namespace

PlayerDeathManager::PlayerDeathManager(Data& data, Platform& platform, BattleManager& battle)
    : data_(data), time_(platform.time), battle_(battle),
      objects_(platform.scene, "PlayerDeathManager") {}

void PlayerDeathManager::RunDeathManager() {
    // The wait ends at 1, not 0: a time of 0.9 is set to 0 at once, which is the value that
    // `ReviveButton` tests for.
    const bool waiting = data_.deathTime > 1;
    deathTimer_.SetShown(waiting);
    pressToRevive_.SetShown(!waiting);
    data_.deathTime = waiting ? data_.deathTime - time_.deltaTime : 0;
    deathTimerText_.SetText(data_.deathTime.ToInt());
}

void PlayerDeathManager::ReviveButton() {
    if (data_.deathTime != 0) {
        return;
    }
    FeedAchievement(data_, AchievementKind::Deaths);
    FeedQuest(data_, QuestKind::Death);
    playerDeathScreen_.Hide();
    data_.PlayerDeath = false;
    if (data_.stageCount <= earlyWaves) {
        Raise(data_.stageLevel, -1);
        // A hero on stage 1 would otherwise drop to stage 0.
        data_.stageLevel = std::max(data_.stageLevel, 1);
    }
    data_.playerHealth = battle_.GetPlayerHealthMax();
    battle_.RestartStage();
}

} // namespace evermarch
