/*
 * Drives rebirth from unlock to reward. Each run step derives the cooldown's price, the required
 * stage and the multiplier gain from data_ and writes them to the scene. RebirthReset and
 * ResetRebirthTimer use those stored values instead of working them out again, so a run step has
 * to come before them. A confirmed rebirth returns to the home view, grants the multiplier and
 * starts a new cooldown, and only then resets the run.
 */
#include "progression/RebirthManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Resets.h"
#include "core/TimeUnits.h"
#include "core/Timers.h"
#include "core/Unlocks.h"

#include <algorithm>
#include <cmath>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int unlockStage = 250;
constexpr int firstRequiredStage = 300;
constexpr LargeNumber requiredStagesPerRebirth = 40;

constexpr float baseCooldown = 21600;
constexpr float cooldownPerRebirth = 1800;
constexpr float diamondsPerHour = 3;
constexpr int plentyOfDiamonds = 50;

constexpr int rebirthsPerWings = 5;
constexpr int rebirthGoal = 34;

/// What a rebirth now adds to the multiplier, with the market's factor.
LargeNumber Gain(const Data& data) {
    return data.rebirthToGetPower * data.currentRebirthPower;
}

} // namespace

RebirthManager::RebirthManager(Data& data, Platform& platform, Resets& resets)
    : data_(data), time_(platform.time), resets_(resets), till_(data, platform.scene),
      objects_(platform.scene, "RebirthManager") {
    rebirtLockedButton_.SetText(unlockStage);
}

// The price is taken from the cooldown before RunCooldown shortens it, and ComputeGain has to
// precede WriteMultiplierLabels, which shows the gain it stores.
void RebirthManager::RebirthManagerRun() {
    PriceCooldown();
    RunRequiredStage();
    RunCooldown();
    WritePointLabels();
    ShowButtons();
    // Nothing here clears the flag, so falling below stage 250 later does not bring the lock back.
    // ShowButtons has already run, so the locked button gives way on the next step.
    if (data_.stageLevel >= unlockStage) {
        data_.rebirthActivated = 1;
    }
    ComputeGain();
    ShowWings();
    RunResultPopup();
    WriteMultiplierLabels();
}

void RebirthManager::PriceCooldown() {
    // Halves round to the even number.
    const float price = std::nearbyint(data_.rebirthCurrentTime / secondsPerHour * diamondsPerHour);
    // At 3 diamonds an hour, 23400 seconds are 6.5 hours and 19.5 diamonds, which rounds to 20.
    // The floor of 1 keeps the last few minutes from costing nothing.
    rebithTimerResetCost_ = std::max<LargeNumber>(price, 1);
    rebithTimerResetCostText_.SetText("-", rebithTimerResetCost_.ToText());
    timerResetToBuy_.SetShown(CanAfford(data_.diamonds, rebithTimerResetCost_));
}

void RebirthManager::RunRequiredStage() {
    data_.stageToRebirth = firstRequiredStage + requiredStagesPerRebirth * data_.rebirthCount;
    const Text stage = data_.stageToRebirth.ToText();
    needStagePopUpText_.SetText("Reach stage ", stage, "!");
    needStage1Text_.SetText(stage);

    // The hint's time stands still while the stage is high enough.
    needStageText_.SetShown(data_.stageLevel < data_.stageToRebirth &&
                            RunPopupTimer(showNeedStageToRebirthTime_, time_));
}

void RebirthManager::RunCooldown() {
    resetRebirthTimerButton_.SetShown(data_.rebirthCurrentTime != 0);
    haveTimerToReset_.SetShown(data_.diamonds >= plentyOfDiamonds && data_.rebirthCurrentTime >= 0);
    RunCountdown(data_.rebirthCurrentTime, time_);
    rebirthTimerText_.SetText(Methods::FormatHoursMinutesSeconds(data_.rebirthCurrentTime));
}

void RebirthManager::WritePointLabels() {
    apToGetText_.SetText("+", (data_.rebirthCount * data_.currentAPPower).ToText(), " AP");
    apPerRebirthTexts_.SetText(Text("+", data_.currentAPPower.ToText()));
    showAPperRebirthText_.SetShown(data_.currentAPPower >= 1);
}

void RebirthManager::ShowButtons() {
    shownOnceReborn_.SetShown(data_.rebirthCount > 0);
    shownWhenDue_.SetShown(IsRebirthDue(data_));
    rebirthNotReady_.SetShown(data_.rebirthActivated == 1);
    rebirtLockedButton_.SetShown(data_.rebirthActivated != 1);
}

void RebirthManager::ComputeGain() {
    // The first three rebirths count each stage once, the fourth twice, and so on.
    const int weight = std::max(data_.rebirthCount, 2) - 1;
    // Clamped so that a negative stage count gives no gain instead of a loss. With a base power of
    // 0.01 after three rebirths, the weight is 2 and 100 counted stages give 2.
    data_.rebirthToGetPower =
        std::max<LargeNumber>(data_.rebirthBasePower * weight * data_.rebirthStageMaxCount, 0);
}

void RebirthManager::ShowWings() {
    // One to four rebirths earn the first wings, five to nine the second, and from twenty on it
    // stays at the fifth.
    const int earned = std::min(data_.rebirthCount / rebirthsPerWings + 1, wingsCount);
    wings_.ShowOnly(data_.rebirthCount > 0 ? earned : 0);
}

void RebirthManager::RunResultPopup() {
    const bool shown = RunPopupTimer(data_.showRebirthTime, time_);
    showRebirthDone_.SetShown(shown);
    if (shown) {
        rebirthMultiplierText_.SetText(Notate(data_.rebirthCurrentPower), " x");
    }
}

void RebirthManager::WriteMultiplierLabels() {
    multiplierTexts_.SetText(Text(Notate(data_.rebirthCurrentPower), " x"));
    gainTexts_.SetText(Text("+", Notate(Gain(data_)), " x"));
    rebirthStagelText_.SetText(data_.rebirthedAtStage.ToText());
    rebirthCountText_.SetText(data_.rebirthCount);
}

void RebirthManager::RebirthReset() {
    if (IsRebirthDue(data_) && !data_.PlayerDeath) {
        ReturnHome();
        // Granted before the reset, so that the gain and stageMaxReached are still those of the
        // finished run.
        Grant();
        data_.rebirthReset = true;
        resets_.FullReset();
        data_.rebirthReset = false;
    }
    SetDeadNotice(data_);
}

void RebirthManager::ReturnHome() {
    rebirthScreens_.Hide();
    havePetMarkers_.Hide();
    havePetMarkers2_.Hide();
    homeView_.Show();
    data_.HomeScreenActive = true;
}

void RebirthManager::Grant() {
    data_.showRebirthTime = popupSeconds;
    data_.rebirthCurrentPower += Gain(data_);
    Raise(data_.rebirthCount);
    data_.rebirthedAtStage = data_.stageMaxReached;
    // Uses the count already raised above: the first rebirth leaves 21600 + 1800 * 1 = 23400
    // seconds, or 6.5 hours.
    data_.rebirthCurrentTime =
        baseCooldown + cooldownPerRebirth * static_cast<float>(data_.rebirthCount);

    LatchGoal(data_, rebirthGoal);
    FeedAchievement(data_, AchievementKind::Rebirths);
}

void RebirthManager::ResetRebirthTimer() {
    // The running check comes first, so a press without a cooldown never reaches the payment.
    if (IsRunning(data_.rebirthCurrentTime) && till_.Pay(rebithTimerResetCost_)) {
        data_.rebirthCurrentTime = 0;
    }
}

void RebirthManager::NeedStageToRebirth() {
    showNeedStageToRebirthTime_ = popupSeconds;
}

} // namespace evermarch
