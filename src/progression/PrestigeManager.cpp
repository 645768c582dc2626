/*
 * Handles the prestige, which trades the current run for gems and a lasting gem boost. The regular
 * run computes the gains, counts the cooldown down and writes the screen. A prestige takes two
 * presses: `Choose` remembers a variant and opens the confirmation, then `PrestigeResetManager`
 * checks everything again, grants the gains and has the run reset. The grant uses the gains of the
 * last run, so a run must have come before it.
 */
#include "progression/PrestigeManager.h"

#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Resets.h"
#include "core/Timers.h"
#include "core/Unlocks.h"

#include <array>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr float logoHeight = 10;
constexpr float logoSpeed = 10;

constexpr LargeNumber gemGrowthPerStage = 1.1;
constexpr LargeNumber shownGemsPerStage = 1.5;
// 50 gems add 5 to the boost, which makes a factor of 1 + 5 = 6.
constexpr LargeNumber boostPerGem = 0.1;
/// The pet whose passive boost multiplies the gems.
constexpr int gemPet = 5;
/// What each variant multiplies the gains by.
constexpr std::array<LargeNumber, 4> factorOfVariant{0, 1, 1.25, 2};

constexpr int cooldownPrice = 1;
constexpr int prestigeGoal = 8;

} // namespace

PrestigeManager::PrestigeManager(Data& data, Platform& platform, Resets& resets)
    : data_(data), time_(platform.time), resets_(resets), till_(data, platform.scene),
      objects_(platform.scene, "PrestigeManager"),
      logoBobbing_(objects_("moveObjectPrestigeLogo"), logoHeight, logoSpeed) {
    // These three numbers are constants, so they are written once.
    prestigeButtonLocked_.SetText(prestigeStage);
    objects_("diamondPriceText").SetText(diamondPrestigePrice);
    objects_("cooldownPriceText").SetText(-cooldownPrice);
}

LargeNumber PrestigeManager::TotalGemBoost() {
    // Asking for the factor can change the data: without any gems earned, a leftover boost is
    // cleared first.
    if (data_.gemsTotal == 0) {
        data_.gemsBoost = 0;
    }
    return 1 + data_.gemsBoost;
}

void PrestigeManager::PrestigeSystemRun() {
    logoBobbing_.Run(time_);
    youAreDeadText_.SetShown(RunPopupTimer(data_.showYouAreDeadText, time_));
    backButtonBackground_.SetShown(prestigeScreen_.IsShown());
    ComputeGains();
    // Comes before the buttons, so that they follow the cooldown of this frame.
    RunCountdown(data_.prestigeCurrentTime, time_);
    ShowButtons();
    WriteLabels();
    // After the labels, which therefore show the per cent of the frame before.
    data_.prestigeProzentDifferenzAnzeige = GainInPercentOf(data_.gemsBoost + 1);
    prestigeProzent_.SetShown(RunPopupTimer(data_.showPrestigeProzentDifferenz, time_));
}

void PrestigeManager::ComputeGains() {
    data_.gemsToGet =
        LevelCurve(data_.pets[gemPet - 1].passiveBoost, gemGrowthPerStage, data_.currentStageMax);
    data_.gemsPerStage = shownGemsPerStage;
    data_.gemsBoostToGet = data_.gemsToGet * boostPerGem;
}

void PrestigeManager::ShowButtons() {
    // The button goes by the highest stage reached, while `MayEnter` asks for the current one. It
    // can therefore be shown while a choice is still refused.
    const bool unlocked = data_.stageMaxReached >= prestigeStage;
    prestigeButton_.SetShown(unlocked);
    prestigeButtonLocked_.SetShown(!unlocked);
    haveTimerToReset_.SetShown(CanAfford(data_.diamonds, cooldownPrice) &&
                               data_.prestigeCurrentTime >= 0);
    resetPrestigeTimerButton_.SetShown(data_.prestigeCurrentTime != 0);
    shownWhenDue_.SetShown(IsPrestigeDue(data_));
    toDiamantPrestige_.SetShown(data_.stageLevel >= prestigeStage &&
                                HasDiamondsFor(Variant::Diamond));
}

void PrestigeManager::WriteLabels() {
    prestigeTimerText_.SetText(Methods::FormatMinutesSeconds(data_.prestigeCurrentTime));
    lastPrestigeText_.SetText(data_.lastStagePrestiged);
    gemsText_.SetText(Notate(data_.gems));
    gemBoostText_.SetText(Notate(TotalGemBoost()), " x");
    gemsToGetText_.SetText("+", Notate(data_.gemsToGet));
    gemBoostToGetText_.SetText("+", Notate(data_.gemsBoostToGet));
    gemsPerStageText_.SetText("Gems per Stage: +", Notate(data_.gemsPerStage), " Gems");
    prestigeProzentText_.SetText("+ ", Notate(data_.prestigeProzentDifferenz), "%");
    prestigeProzent2Text_.SetText("+ ", Notate(data_.prestigeProzentDifferenzAnzeige), "%");
    for (int variant = 1; variant <= variantCount; ++variant) {
        // The variants count from 1, as place 0 of the table belongs to `None`. For 200 gems the
        // three gains are 200, 250 and 400.
        const LargeNumber factor = factorOfVariant.at(variant);
        variantGainTexts_.Number(variant).SetText("+", Notate(factor * data_.gemsToGet), "\n+",
                                                  Notate(factor * data_.gemsBoostToGet));
    }
}

/// A gain of no more than one per cent of the boost that was earned so far counts as none.
LargeNumber PrestigeManager::GainInPercentOf(LargeNumber boost) const {
    const LargeNumber hundredfold = data_.gemsBoostToGet * 100;
    // The first test also keeps the division from meeting a zero. A gain of 0.5 on a boost of 50
    // is exactly one per cent and counts as none.
    const bool noticeable = data_.gemsBoost == 0 || hundredfold / data_.gemsBoost > 1;
    // Divides by the caller's `boost`, not by the one tested above: a gain of 2 on 50 passes with
    // 4, and against 51 it gives about 3.92.
    return noticeable ? hundredfold / boost : 0;
}

bool PrestigeManager::HasDiamondsFor(Variant variant) const {
    // Only the diamond variant has a price, so the others pass with any balance.
    return variant != Variant::Diamond || CanAfford(data_.diamonds, diamondPrestigePrice);
}

bool PrestigeManager::MayEnter(Variant variant) const {
    return data_.stageLevel >= prestigeStage && !data_.PlayerDeath && HasDiamondsFor(variant);
}

void PrestigeManager::Choose(Variant variant) {
    // A refused choice leaves an earlier one in place and opens nothing.
    if (MayEnter(variant)) {
        choosePrestige_ = variant;
        variantChosen_.ShowOnly(static_cast<int>(variant));
        prePrestigeScreen_.Show();
    }
    SetDeadNotice(data_);
}

void PrestigeManager::PrestigeResetManager() {
    // Without a choice this only closes the confirmation.
    if (choosePrestige_ != Variant::None) {
        Confirm(choosePrestige_);
    }
    CloseConfirmation();
}

void PrestigeManager::Confirm(Variant variant) {
    // Asked first and apart from the other conditions, because missing diamonds get a screen of
    // their own.
    if (!HasDiamondsFor(variant)) {
        notEnoughDiamondsScreen_.Show();
    } else if (MayEnter(variant) && IsPrestigeDue(data_) && data_.playerHealth != 0) {
        // Has to come before the reset, since it reads the gains and the stage of the run that is
        // about to end.
        Grant(variant);
        resets_.PrestigeReset();
    }
    SetDeadNotice(data_);
}

void PrestigeManager::Grant(Variant variant) {
    const LargeNumber factor = factorOfVariant.at(static_cast<int>(variant));
    const LargeNumber gems = factor * data_.gemsToGet;

    data_.prestigeCurrentTime = data_.prestigeTime;
    // Must be worked out before the boost is raised below. A first prestige has no boost to
    // compare with and takes 1: a gain of 3 with factor 2 shows 2 * 300 / 1 = 600 per cent.
    data_.prestigeProzentDifferenz =
        factor * GainInPercentOf(data_.gemsBoost == 0 ? 1 : data_.gemsBoost);
    data_.showPrestigeProzentDifferenz = popupSeconds;
    // Clears the choice, so that a further confirmation can not grant it twice. A refused one
    // keeps it.
    choosePrestige_ = Variant::None;
    variantChosen_.Hide();
    data_.lastStagePrestiged = data_.currentStageMax;

    if (variant == Variant::Diamond) {
        // `Confirm` has checked this price just before, so it is taken here without another test.
        data_.diamonds -= diamondPrestigePrice;
    }
    data_.gems += gems;
    data_.gemsTotal += factor * data_.gems;
    data_.gemsBoost += factor * data_.gemsBoostToGet;

    FeedAchievement(data_, AchievementKind::Prestiges);
    FeedAchievement(data_, AchievementKind::GemsEarned, gems);
    LatchGoal(data_, prestigeGoal);
    FeedQuest(data_, QuestKind::Prestige);
    prestigeScreen_.Hide();
    // With this popup hidden, `CloseConfirmation` finds nothing beneath the confirmation and ends
    // the pause.
    prestigePopUpScreen_.Hide();
}

/// With no popup beneath a refused confirmation, nothing would be left to end the fight's pause.
void PrestigeManager::CloseConfirmation() {
    if (prePrestigeScreen_.IsShown() && !prestigePopUpScreen_.IsShown()) {
        data_.prestigePopUpPause = false;
    }
    // Hidden only after the test above, which needs to know whether the confirmation was open.
    prePrestigeScreen_.Hide();
}

void PrestigeManager::ResetPrestigeTimer() {
    // The cooldown is asked first, so no diamond is spent once it has run out.
    if (IsRunning(data_.prestigeCurrentTime) && till_.Pay(cooldownPrice)) {
        data_.prestigeCurrentTime = 0;
    }
}

} // namespace evermarch
