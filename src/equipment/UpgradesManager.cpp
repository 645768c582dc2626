/*
 * Prices the stat upgrades, sells them for coins and gives the big button to the cheapest one the
 * hero can afford. RunUpgrades computes each slot's cost and power into its Line, and both
 * UpdateUpgradeUI and BuyUpgrade work from those stored values, so RunUpgrades has to come first.
 * After a purchase the old price and gain stand until it runs again. Levels, coins and the hero's
 * stats live in the shared Data.
 */
#include "equipment/UpgradesManager.h"

#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Prices.h"
#include "core/Timers.h"
#include "progression/PrestigeManager.h"

#include <algorithm>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int highestLevel = 9999;
constexpr int firstUpgradeGoal = 1;
constexpr float bigButtonWait = 1;

// Indexed by slot, so the entries must keep the order of the slots; otherwise a purchase would
// raise the wrong stat.
constexpr PerSlot<LargeNumber Data::*> statOf{
    {&Data::playerDamage, &Data::playerDefence, &Data::playerArmor, &Data::playerHeal}};

/// Defence and health take the gem boost when they are bought, damage and healing in the fight.
constexpr bool TakesGemBoostAtPurchase(EquipmentSlot slot) {
    return slot == EquipmentSlot::Shield || slot == EquipmentSlot::Armor;
}

} // namespace

UpgradesManager::Line::Line(const SceneScope& objects, EquipmentSlot slot)
    : smallButton(objects("Upgrade", Word(slot), "ButtonSmall")),
      bigButton(objects("Upgrade", Word(slot), "Button")),
      toBuy(objects(LowerWord(slot), "UpgradeToBuy")),
      highlight(objects(LowerWord(slot), "BGButton")),
      nextMarker(objects(LowerWord(slot), "BGNextButton")),
      bigButtonLevelText(objects(LowerWord(slot), "ButtonLevelText")),
      upgradeText(objects(LowerWord(slot), "UpgradeText")),
      levelText(objects(LowerWord(slot), "UpgradeLevelText")) {}

UpgradesManager::UpgradesManager(Data& data, Platform& platform, PrestigeManager& prestige)
    : data_(data), time_(platform.time), prestige_(prestige),
      objects_(platform.scene, "UpgradesManager"),
      lines_(MakeForEach<EquipmentSlot>([this](auto slot) { return Line(objects_, slot); })) {}

void UpgradesManager::UpdateUpgradeUI() {
    ShowOffers();
    WriteLabels();
}

void UpgradesManager::RunUpgrades() {
    const LargeNumber gemBoost = prestige_.TotalGemBoost();
    backButtonBackground_.SetShown(upgradesScreen_.IsShown());
    RunCountdown(data_.bigButtonWaitTime, time_);

    for (const EquipmentSlot slot : allSlots) {
        StatUpgrade& upgrade = data_.statUpgrades[slot];
        Line& line = lines_[slot];
        // The price is stored twice, in the Line for this class and in Data beside the level.
        line.cost = upgrade.coinCostAnzeige = PriceOf(upgrade);
        // Computed from the level before the purchase; BuyUpgrade adds this value even though it
        // raises the level first.
        line.power = LevelCurve(upgrade.basePower, upgrade.basePowerMults, upgrade.level);
        if (TakesGemBoostAtPurchase(slot)) {
            line.power *= gemBoost;
        }
    }
}

void UpgradesManager::BuyUpgrade(EquipmentSlot slot) {
    StatUpgrade& upgrade = data_.statUpgrades[slot];
    const Line& line = lines_[slot];
    // At level 9998 one more purchase goes through, at 9999 none does. A refusal changes nothing.
    if (upgrade.level >= highestLevel || !CanAfford(data_.coins, line.cost)) {
        return;
    }
    upgradeScreenButtonBig_.Hide();
    ++upgrade.level;
    data_.coins -= line.cost;
    data_.*statOf[slot] += line.power;

    LatchGoal(data_, firstUpgradeGoal);
    FeedAchievement(data_, AchievementKind::ItemUpgrades);
    FeedQuest(data_, QuestKind::UpgradeLevel);
}

void UpgradesManager::ShowOffers() {
    const LargeNumber lowestPrice = std::ranges::min(lines_, {}, &Line::cost).cost;
    for (const EquipmentSlot slot : allSlots) {
        const Line& line = lines_[slot];
        const bool affordable = CanAfford(data_.coins, line.cost);
        line.smallButton.SetShown(affordable);
        line.toBuy.SetShown(affordable);
        if (!affordable) {
            // The next marker is left alone, so it stays on the last holder when the coins run
            // out.
            line.highlight.Hide();
            line.bigButton.Hide();
        } else if (line.cost == lowestPrice) {
            GiveBigButtonTo(slot); // Of several at one price, the last keeps it.
        }
    }
    // Shown exactly when even the cheapest upgrade is too dear.
    upgradeScreenButtonBig_.SetShown(!CanAfford(data_.coins, lowestPrice));
}

void UpgradesManager::GiveBigButtonTo(EquipmentSlot holder) {
    lines_[holder].bigButtonLevelText.SetText("LvL ", data_.statUpgrades[holder].level);
    // Starts the wait afresh with each hand-over; RunUpgrades counts it down.
    data_.bigButtonWaitTime = bigButtonWait;
    // Visits all slots, so that the previous holder loses the button in the same pass.
    for (const EquipmentSlot slot : allSlots) {
        lines_[slot].bigButton.SetShown(slot == holder);
        lines_[slot].highlight.SetShown(slot == holder);
        lines_[slot].nextMarker.SetShown(slot == holder);
    }
}

void UpgradesManager::WriteLabels() {
    const LargeNumber gemBoost = prestige_.TotalGemBoost();
    for (const EquipmentSlot slot : allSlots) {
        const StatUpgrade& upgrade = data_.statUpgrades[slot];
        const Line& line = lines_[slot];
        // Brings all gains to boosted values without boosting twice. With a base power of 10 and a
        // boost of 2, the shield's Line already holds 20, while the weapon's holds 10; both labels
        // read +20, though the weapon's purchase adds 10 to the stat.
        const LargeNumber gain = TakesGemBoostAtPurchase(slot) ? line.power : line.power * gemBoost;
        line.upgradeText.SetText("+", Notate(gain), "\n-",
                                 Notate(line.cost / upgrade.coinDivisonFaktor));
        line.levelText.SetText(upgrade.level);
    }
}

} // namespace evermarch
