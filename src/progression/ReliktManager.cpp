/*
 * Sells relic levels for gems and turns those levels into boosts. Each run step refreshes the
 * markers, then recomputes every relic's bulk price, labels and boost from its level. BuyUpgrade
 * charges the stored price and raises the level, and the new boost follows at the next step.
 * Attribute points are the exception: they are granted at the moment of purchase.
 */
#include "progression/ReliktManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Prices.h"
#include "progression/GainText.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int firstRelicGoal = 9;

/// The sum of the prices of the next `count` levels.
LargeNumber PriceOfLevels(const Upgrade& upgrade, int count) {
    if (count == 1) {
        return PriceOf(upgrade);
    }
    // The prices form a geometric series: with a next price of 100 and a growth of 2, ten levels
    // cost 100 * (1024 - 1) / (2 - 1) = 102300. The growth must differ from 1 here, or the divisor
    // is zero.
    const LargeNumber growth = upgrade.baseCostsMults;
    return PriceOf(upgrade) * ((Pow(growth, count) - 1) / (growth - 1));
}

/// Attribute points are counted; every other relic's power is a fraction.
Text PowerText(Relic relic, LargeNumber power) {
    return relic == Relic::SkillPoint ? Text("+", power.ToText()) : PlainGainText(power);
}

} // namespace

ReliktManager::Offer::Offer(const SceneScope& objects, std::string_view word)
    : toBuy(objects(word, "UpgradeToBuy")), upgradeText(objects(word, "UpgradeText")),
      powerText(objects(word, "PowerText")), levelText(objects(word, "UpgradeLevelText")) {
    objects.Shown(word, "Upgrade");
}

// The class declares objects_ ahead of offers_, so it is ready when the lambda looks up each
// relic's objects through it.
ReliktManager::ReliktManager(Data& data, Platform& platform)
    : data_(data), objects_(platform.scene, "ReliktManager"),
      offers_(
          MakeForEach<Relic>([this](Relic relic) { return Offer(objects_, relicWords[relic]); })) {}

void ReliktManager::ReliktManagerRun() {
    gemsText_.SetText(Notate(data_.gems));
    activeButton_.SetShown(reliktScreen_.IsShown());
    MarkMultiple();
    MarkAffordable(); // By the prices of the frame before.
    for (const Relic relic : allRelics) {
        RunRelic(relic);
    }
}

void ReliktManager::BuyUpgrade(Relic relic) {
    const LargeNumber price = offers_[relic].multipleCost;
    if (!CanAfford(data_.gems, price)) {
        return;
    }
    const int count = data_.toBuyMultiplier;
    data_.gems -= price;
    Raise(data_.relics[relic].level, count);
    // RunRelic sets no boost for this relic, so its effect has to be handed out here, by the
    // number of levels bought.
    if (relic == Relic::SkillPoint) {
        GrantAttributePoints(data_, count);
    }

    FeedAchievement(data_, AchievementKind::RelicUpgrades, count);
    LatchGoal(data_, firstRelicGoal);
    FeedQuest(data_, QuestKind::Relic, count);
}

void ReliktManager::RelicMultiplier(int choice) {
    // A choice outside 1 to 3 makes at() throw instead of storing a stray multiple.
    data_.toBuyMultiplier = multiples.at(choice - 1);
}

void ReliktManager::MarkMultiple() {
    for (int choice = 1; choice <= multipleMarkers_.Count(); ++choice) {
        multipleMarkers_.Number(choice).SetShown(data_.toBuyMultiplier == multiples[choice - 1]);
    }
}

void ReliktManager::MarkAffordable() {
    bool anyAffordable = false;
    for (const Offer& offer : offers_) {
        const bool affordable = CanAfford(data_.gems, offer.multipleCost);
        offer.toBuy.SetShown(affordable);
        anyAffordable = anyAffordable || affordable;
    }
    haveUpgrade_.SetShown(anyAffordable);
}

void ReliktManager::RunRelic(Relic relic) {
    RelicUpgrade& upgrade = data_.relics[relic];
    Offer& offer = offers_[relic];
    const int count = data_.toBuyMultiplier;
    const LargeNumber power = upgrade.basePower * upgrade.level;
    offer.multipleCost = PriceOfLevels(upgrade, count);

    offer.upgradeText.SetText(PowerText(relic, upgrade.basePower * count), "\n-",
                              Notate(offer.multipleCost));
    offer.powerText.SetText(PowerText(relic, power));
    offer.levelText.SetText(upgrade.level);
    if (relic != Relic::SkillPoint) {
        // Level 0 leaves the boost at a neutral 1; a base power of 0.05 at level 4 gives 1.2.
        upgrade.boost = 1 + power;
    }
}

} // namespace evermarch
