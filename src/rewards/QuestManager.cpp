/*
 * Runs the player's current quest from frame to frame. QuestManagerRun adds the frame's time to
 * the online-time quest, then RunQuest writes the goal and reward into the shared record and marks
 * the quest completed once progress reaches the goal. ClaimQuestReward pays those stored amounts
 * without working them out again, so a run has to come before a claim. FinishQuest buys completion
 * by lifting progress to the goal, after which the reward is claimed in the usual way. Rolling the
 * next quest freezes the stage that rewards are based on.
 */
#include "rewards/QuestManager.h"

#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Timers.h"
#include "rewards/QuestKinds.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int firstQuestStage = 10;
constexpr int finishQuestCost = 10;
constexpr int firstClaimGoal = 6;

// The coin reward is worth this many kills: at 20 coins a kill it comes to 10,000.
constexpr int killsInReward = 500;
constexpr double materialPerStage = 0.1;

/// A time quest lasts one, two or three spans.
constexpr int secondsPerSpan = 300;
constexpr int mostSpans = 3;
constexpr int secondsOfDamage = 200;

} // namespace

QuestManager::QuestManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), random_(platform.random), till_(data, platform.scene),
      objects_(platform.scene, "QuestManager") {
    questButtonLocked_.SetText(firstQuestStage);
}

void QuestManager::QuestManagerRun() {
    const bool open = data_.stageMaxReached >= firstQuestStage;
    questButton_.SetShown(open);
    questButtonLocked_.SetShown(!open);
    backButtonBackground_.SetShown(questScreen_.IsShown());

    // Comes before RunQuest, so that this frame's time already counts towards the goal checked
    // below.
    FeedQuest(data_, QuestKind::OnlineTime, time_.deltaTime);
    showReward_.SetShown(RunPopupTimer(showRewardTime_, time_));
    materialRewardText_.SetText(Notate(materialReward_));
    ShowSkipOffer();

    const std::optional<QuestKind> kind = ActiveQuest(data_);
    // Images are numbered from 1 and kinds from 0, so kind 0 picks image 1, and 0 stands for no
    // quest.
    questImages_.ShowOnly(kind ? static_cast<int>(*kind) + 1 : 0);
    questBarMinutes_.SetShown(kind && IsTimeQuest(*kind));
    if (open && kind) {
        RunQuest(*kind);
        ShowCompletion();
    }
}

void QuestManager::ShowSkipOffer() {
    // Runs before RunQuest, so the offer stays up for the rest of the frame in which the quest
    // completes. FinishQuest allows for that.
    showFinishQuest_.SetShown(!data_.QuestCompleted);
    finishQuestText_.SetText("-", finishQuestCost);
    finishQuestToBuy_.SetShown(CanAfford(data_.diamonds, finishQuestCost));
}

void QuestManager::RunQuest(QuestKind kind) {
    LargeNumber& progress = data_.currentQuestValue;
    // The goal is also stored in the record, because FinishQuest copies it into the progress.
    const LargeNumber goal = data_.questValueNext = QuestGoal(data_, kind);
    data_.questStatus[kind] = true;
    data_.currentQuestReward = killsInReward * QuestCoinsPerKill(data_);
    // With a boost of 1 and a quest rolled at stage 50, this gives 5.
    materialReward_ = data_.einwohnerMaterialBoost * (materialPerStage * data_.stageMaxLevelQuests);

    questRewardText_.SetText(CoinRewardText());
    questBarCurrentText_.SetText(QuestBarText(kind, progress));
    questBarNextText_.SetText(QuestBarText(kind, goal));
    questBar_.Set(progress, goal);

    if (progress >= goal) {
        questNameText_.SetText("Quest Completed!");
        // Caps the overshoot, so progress does not stay above the goal until the claim.
        progress = goal;
        data_.QuestCompleted = true;
    } else {
        // A quest whose goal has risen past its progress stays completed.
        questNameText_.SetText(QuestName(kind, goal));
    }
}

void QuestManager::ShowCompletion() {
    claimButtonWait_.SetShown(!data_.QuestCompleted);
    completionMarks_.SetShown(data_.QuestCompleted);
}

void QuestManager::ClaimQuestReward() {
    // The flag is cleared below, so a second press in the same frame pays nothing.
    if (!data_.QuestCompleted) {
        return;
    }
    data_.coins += data_.currentQuestReward;
    data_.baumaterial += materialReward_;
    data_.currentQuestValue = 0;
    data_.QuestCompleted = false;

    showRewardTime_ = popupSeconds;
    coinRewardText_.SetText("+", CoinRewardText());
    materialShowRewardText_.SetText("+", Notate(materialReward_));

    LatchGoal(data_, firstClaimGoal);
    FeedAchievement(data_, AchievementKind::QuestsCompleted);
    RollNextQuest();
    ShowCompletion();
}

void QuestManager::RollNextQuest() {
    // The upper bound is exclusive, which keeps the index within the list.
    const int rolled = random_.Range(0, static_cast<int>(allQuestKinds.size()));
    const QuestKind kind = DoableQuest(data_, allQuestKinds.at(rolled));
    data_.chooseQuest = static_cast<int>(kind);
    // Clears the old kind's flag. RunQuest sets the new one on its next run.
    data_.questStatus = {};
    // Holds the reward at the stage reached now, however far the player gets before claiming.
    data_.stageMaxLevelQuests = data_.stageMaxReached;

    if (IsTimeQuest(kind)) {
        // Gives 300, 600 or 900 seconds. The bound is exclusive, hence the added one.
        data_.questValueNext = secondsPerSpan * random_.Range(1, mostSpans + 1);
    } else if (kind == QuestKind::Damage) {
        // At a total damage of 50 the goal is 10,000, and it does not grow with later upgrades.
        // Kinds without a branch here get their goal from RunQuest.
        data_.questValueNext = secondsOfDamage * data_.totalHeroPlayerDamage;
    }
}

void QuestManager::AreYouSureFinishQuest() {
    const bool affordable = CanAfford(data_.diamonds, finishQuestCost);
    (affordable ? areYouSureQuestScreen_ : notEnoughDiamondsScreen_).Show();
}

void QuestManager::FinishQuest() {
    // The fight goes on behind the question, and may have finished the quest for nothing.
    if (data_.QuestCompleted || till_.Pay(finishQuestCost)) {
        // Progress must match the goal as well as the flag, since RunQuest compares the two again.
        // If the payment fails, nothing changes and the question stays open.
        data_.currentQuestValue = data_.questValueNext;
        data_.QuestCompleted = true;
        areYouSureQuestScreen_.Hide();
    }
}

Text QuestManager::CoinRewardText() const {
    return Notate(data_.currentQuestReward / data_.coinDivisonFaktorQuestReward);
}

} // namespace evermarch
