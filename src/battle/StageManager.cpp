#include "battle/StageManager.h"

#include "battle/EnemyKinds.h"
#include "core/Counting.h"
#include "core/Feeds.h"

namespace evermarch {
namespace {

/// A stage, and the step of the beginner guide that asks for it.
struct Milestone {
    int stage;
    int goal;
};

constexpr std::array<Milestone, 35> milestones{
    {{10, 5},    {20, 7},    {50, 12},   {100, 23},  {200, 30},  {250, 32},  {300, 33},
     {350, 36},  {400, 37},  {450, 40},  {500, 41},  {550, 43},  {600, 44},  {650, 45},
     {700, 46},  {750, 47},  {800, 48},  {850, 49},  {900, 50},  {950, 51},  {1000, 52},
     {1100, 53}, {1200, 54}, {1300, 55}, {1400, 56}, {1500, 57}, {1750, 58}, {2000, 59},
     {2500, 60}, {3000, 61}, {3500, 62}, {4000, 63}, {4500, 64}, {5000, 65}, {10000, 66}}};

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
        data_.rebirthStageMaxCount = data_.stageLevel - rebirthBaseStage;
    }
    data_.currentStageMax = std::max(data_.currentStageMax, data_.stageLevel);
    data_.stageMaxLeader = std::max(data_.stageMaxLeader, data_.stageLevel);
}

void StageManager::GrantStagePoint() {
    if (data_.currentApStagePower != 0 && data_.ApStageCount >= data_.currentApStagePower) {
        data_.ApStageCount = 0;
        Raise(data_.ApStageTotalPoints);
        GrantAttributePoints(data_);
    }
}

void StageManager::Advance() {
    OpenNextStage();
    if (data_.currentApStagePower >= 1 && data_.stageLevel >= data_.stageMaxReached) {
        Raise(data_.ApStageCount);
    }
    FeedQuest(data_, QuestKind::Stage);
    data_.bossStage = IsBossDue(data_) ? 1 : 0;
}

void StageManager::NextStage() {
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
