/*
 * Moves the climb forward once a stage's last enemy is beaten, and keeps the highest stages
 * reached. `StageSystemRun` draws the texts, latches goals, updates records and grants points
 * before it may call `Advance`, so those steps see the stage as it stood before the move.
 * `NextStage` is the separate way on, and shares `OpenNextStage` with it.
 */
#include "battle/StageManager.h"

#include "battle/EnemyKinds.h"
#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Milestones.h"

namespace evermarch {
namespace {

/// Only the stages beyond this one add to a rebirth's gain.
constexpr double rebirthBaseStage = 250;

} // namespace

StageManager::StageManager(Data& data, Scene& scene)
    : data_(data), objects_(scene, "StageManager") {}

void StageManager::StageSystemRun() {
    stageMaxLeaderText_.SetText(data_.stageMaxLeader);
    stageText_.SetText(data_.stageLevel);
    waveText_.SetText(data_.stageCount, " / ", data_.stageMax);

    LatchMilestones();
    KeepRecords();
    GrantStagePoint();
    // At most one stage is won in a run, since `OpenNextStage` sets the count back to 1.
    if (data_.stageCount > data_.stageMax) {
        Advance();
    }
}

void StageManager::LatchMilestones() {
    for (const Milestone& milestone : milestones) {
        if (data_.stageMaxLeader >= milestone.stage) {
            LatchGoal(data_, milestone.goal);
        }
    }
}

void StageManager::KeepRecords() {
    if (data_.stageLevel >= data_.stageMaxReached) {
        data_.stageMaxReached = data_.stageLevel;
        // Stage 300 gives 50, while stage 100 gives -150: the value is negative below the base
        // stage.
        data_.rebirthStageMaxCount = data_.stageLevel - rebirthBaseStage;
    }
    data_.currentStageMax = std::max(data_.currentStageMax, data_.stageLevel);
    data_.stageMaxLeader = std::max(data_.stageMaxLeader, data_.stageLevel);
}

void StageManager::GrantStagePoint() {
    // A power of 0 means that no points are earned. Without that test, a count of 0 would meet it
    // and pay in every run.
    if (data_.currentApStagePower != 0 && data_.ApStageCount >= data_.currentApStagePower) {
        data_.ApStageCount = 0;
        Raise(data_.ApStageTotalPoints);
        GrantAttributePoints(data_);
    }
}

void StageManager::Advance() {
    OpenNextStage();
    // The stage has already risen here, but the record has not, as `KeepRecords` ran earlier. With
    // a record of 40, arriving at 40 or 41 counts and arriving at 39 does not.
    if (data_.currentApStagePower >= 1 && data_.stageLevel >= data_.stageMaxReached) {
        Raise(data_.ApStageCount);
    }
    FeedQuest(data_, QuestKind::Stage);
    data_.bossStage = IsBossDue(data_) ? 1 : 0;
}

void StageManager::NextStage() {
    // Passes from the last enemy on, where `StageSystemRun` waits until the count has gone beyond
    // it.
    if (data_.stageCount < data_.stageMax) {
        return;
    }
    data_.playerHealth = data_.playerHealthMax + data_.playerArmor;
    data_.enemyHealth = PlainEnemyHealthOfNextStage(data_);
    OpenNextStage();
}

void StageManager::OpenNextStage() {
    data_.stageCount = 1;
    Raise(data_.stageLevel);
    data_.enemyAttackSpeedCount = 0;
    nextStage_.Hide();
}

} // namespace evermarch
