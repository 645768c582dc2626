/*
 * Runs the forge that turns souls into soul stones, and sells longer offline work for diamonds.
 * The container does the forging; this class supplies the payout, which is the forge's rate times
 * a pet's boost. Each run step does the upkeep, writes the labels, reprices the offline upgrade
 * and then runs the container. Purchases pay the price that the last step stored.
 */
#include "progression/SeelenSchmiedeManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/TimeUnits.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr ForgeKind soulForge{
    .forge = &Data::soulForge,
    .input = &Data::souls,
    .output = &Data::soulStones,
    .achievement = AchievementKind::SoulStonesEarned,
    .pourGoal = 26,
    .capacityStep = 500,
    .ratePet = 4,
    .names = {.capacityWord = "seelenContainer",
              .capacityBadge = "HaveCapUpgrade",
              .rateWord = "soulStoneToGet",
              .rateBadge = "HaveSoulstoneUpgrade",
              .emptyMarker = "HaveActionContainerEmpty",
              .reward = "SoulStoneReward",
              .rewardText = "soulStoneRewardText",
              .buttonText = "soulStonesToGetButtonText",
              .bar = "containerBar",
              .barWord = "container"},
};

/// The place in the record of the pet that raises every payout.
constexpr int payoutPet = 3;

constexpr int offlineMinutesPerLevel = 5;
constexpr float offlineSecondsPerLevel = secondsPerMinute * offlineMinutesPerLevel;
/// The price rises by this many base prices with each level.
constexpr double offlinePriceSlope = 2;

} // namespace

SeelenSchmiedeManager::SeelenSchmiedeManager(Data& data, Platform& platform)
    : data_(data), till_(data, platform.scene), objects_(platform.scene, "SeelenSchmiedeManager"),
      container_(soulForge, data, platform.time, objects_) {}

void SeelenSchmiedeManager::SeelenSchmiedeRun() {
    container_.RunUpkeep();
    WriteLabels();
    RunOfflineUpgrade();
    SoulContainerRun();
}

void SeelenSchmiedeManager::GetSoulstones() {
    // The quest is fed first, while toGetButton still holds the amount that is about to be
    // collected.
    FeedQuest(data_, QuestKind::SoulStone, data_.soulForge.toGetButton);
    container_.Collect();
}

void SeelenSchmiedeManager::BuyOfflineTimeUpgrade() {
    if (till_.Pay(offlineTimeUpgradeCost_)) {
        VillagerPurchase(data_, Villager::Permanent);
        Raise(data_.offlineTimeUpgrade.level);
        // Each level adds 60 * 5 = 300 seconds. The price of the next level follows in
        // RunOfflineUpgrade.
        data_.offlineTime += offlineSecondsPerLevel;
    }
}

LargeNumber SeelenSchmiedeManager::Payout() const {
    // The label and the container both take their value from here, so the rate shown stays the
    // rate paid.
    return data_.soulForge.toGet * data_.pets[payoutPet].passiveBoost;
}

void SeelenSchmiedeManager::WriteLabels() {
    diamondsText_.SetText(data_.diamonds.ToText());
    soulsText_.SetText(Notate(data_.souls));
    soulStonesText_.SetText(Notate(data_.soulStones));
    soulStoneToGetText_.SetText("+", Notate(Payout()));
}

void SeelenSchmiedeManager::RunOfflineUpgrade() {
    // By the price of the frame before.
    offlineTimeUpgradeToBuy_.SetShown(CanAfford(data_.diamonds, offlineTimeUpgradeCost_));

    const Upgrade& upgrade = data_.offlineTimeUpgrade;
    // The price grows in a straight line, not by a factor: a base price of 50 gives 300 at level 3
    // and 400 at level 4.
    offlineTimeUpgradeCost_ = upgrade.baseCosts * (offlinePriceSlope * upgrade.level);
    offlineTimeUpgradeText_.SetText("+", offlineMinutesPerLevel, " min\n-",
                                    Notate(offlineTimeUpgradeCost_));
    offlineTimeLevelText_.SetText(upgrade.level);
}

void SeelenSchmiedeManager::SoulContainerRun() {
    offlineTimeTotalText_.SetText(Methods::FormatDuration(data_.offlineTime));
    container_.RunContainer(Payout());
}

} // namespace evermarch
