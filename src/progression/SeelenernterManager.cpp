/*
 * Works out how many souls a kill yields and sells the two upgrades that raise it. One costs souls
 * and adds its base power to the harvest bonus; the other costs soul stones and raises that base
 * power, so later purchases of the first add more. Each run step marks what is affordable,
 * recomputes the yields, and then writes labels and prices.
 */
#include "progression/SeelenernterManager.h"

#include "core/Feeds.h"
#include "core/Prices.h"
#include "progression/GainText.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int harvesterUpgradeGoal = 21;

// Places in the record's arrays.
constexpr int harvestPet = 3;
constexpr int soulTraining = 4;

} // namespace

SeelenernterManager::SeelenernterManager(Data& data, Scene& scene)
    : data_(data), objects_(scene, "SeelenernterManager"),
      bonusOffer_(data, data.seelenernterUpgrade, data.souls, objects_, "seelenernter",
                  "HaveSeelenernterUpgrade"),
      perLevelOffer_(data, data.soulPerLevelUpgrade, data.soulStones, objects_, "soulPerLevel",
                     "HaveSoulPerLevelUpgrade") {}

void SeelenernterManager::SeelenernterRun() {
    // By the prices of the frame before.
    bonusOffer_.MarkAffordable();
    perLevelOffer_.MarkAffordable();

    data_.soulsPerKill = SoulsPerKillAt(data_.stageLevel);
    // Skipped time is paid at the highest stage reached, while ordinary kills follow the current
    // stage.
    data_.timeskipSouls = data_.timeskipKilled * SoulsPerKillAt(data_.stageMaxReached);
    WriteLabels();

    const Text nextBonus = GainText(data_.seelenernterUpgrade.basePower);
    bonusOffer_.Reprice(nextBonus);
    // The second upgrade's effect so far is the first one's base power, so the same text serves
    // both.
    currentSoulPerLevelUpgradeText_.SetText(nextBonus);
    perLevelOffer_.Reprice(GainText(data_.soulPerLevelUpgrade.basePower));
}

void SeelenernterManager::BuySeelenernterUpgrade() {
    if (bonusOffer_.Buy()) {
        data_.seelenernterUpgradePower += data_.seelenernterUpgrade.basePower;
        LatchGoal(data_, harvesterUpgradeGoal);
    }
}

void SeelenernterManager::BuySoulPerLevelUpgrade() {
    if (perLevelOffer_.Buy()) {
        // Bonus already bought stays as it is: raising the base power from 0.10 by 0.02 makes only
        // the next purchases add 0.12.
        data_.seelenernterUpgrade.basePower += data_.soulPerLevelUpgrade.basePower;
        LatchGoal(data_, harvesterUpgradeGoal);
    }
}

// The factors multiply: a curve value of 10, a bonus of 0.5, a training boost of 2 and a pet boost
// of 1.5 give 10 * 1.5 * 2 * 1.5 = 45.
LargeNumber SeelenernterManager::SoulsPerKillAt(int stage) const {
    LargeNumber souls = LevelCurve(data_.soulsPerKillBase, data_.soulsPerKillMults, stage);
    souls *= 1 + data_.seelenernterUpgradePower;
    souls *= data_.trainings[soulTraining].totalBoost;
    return souls * data_.pets[harvestPet].passiveBoost;
}

void SeelenernterManager::WriteLabels() {
    currentSoulStoneText_.SetText(Notate(data_.soulStones));
    soulsTexts_.SetText(Notate(data_.souls));
    soulsPerKillText_.SetText("+", Notate(data_.soulsPerKill));
    soulsCurrentText_.SetText(GainText(data_.seelenernterUpgradePower));
}

} // namespace evermarch
