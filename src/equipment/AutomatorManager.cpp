/*
 * Buys stat upgrades on timers, one line per equipment slot. In each frame a line advances its
 * timer, shows itself, computes its price and period, and buys if the timer has reached the
 * period. Smith levels cost gems and shorten one line's period, while the speed-up costs diamonds
 * and scales all periods. Levels, timers and switches live in the shared data, but price and
 * period are kept in the lines and computed anew on each run.
 */
#include "equipment/AutomatorManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "equipment/UpgradesManager.h"

#include <algorithm>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int smithUpgradeGoal = 16;
/// In seconds, before the speed-up.
constexpr double shortestPeriod = 0.5;

constexpr int speedUpPrice = 100;
/// The factor of the periods before and after the speed-up.
constexpr double plainSpeed = 1;
// It multiplies a time, so the smaller factor is the faster one: 10 seconds become 5. The data
// stores the factor itself, which also tells whether the speed-up was bought.
constexpr double doubleSpeed = 0.5;

} // namespace

// The number in the haveUpgrade marker is one above the slot's enum value, so reordering
// EquipmentSlot would give the markers to other slots.
AutomatorManager::Line::Line(const SceneScope& objects, EquipmentSlot slot)
    : switchOn(objects(LowerWord(slot), "AutoUpgradeON")),
      switchOff(objects(LowerWord(slot), "AutoUpgradeOFF")),
      affordableMarkers({objects(LowerWord(slot), "AutoUpgradeToBuy"),
                         objects("haveUpgrade", static_cast<int>(slot) + 1)}),
      offerText(objects(LowerWord(slot), "AutoUpgradeText")),
      levelText(objects(LowerWord(slot), "AutoUpgradeLevelText")),
      bar(objects(Word(slot), "AutoUpgradeBar")),
      barFill(objects(LowerWord(slot), "AutoUpgradeBarFill")),
      barText(objects(LowerWord(slot), "AutoUpgradeBarText")) {}

AutomatorManager::AutomatorManager(Data& data, Platform& platform, UpgradesManager& upgrades)
    : data_(data), time_(platform.time), upgrades_(upgrades), till_(data, platform.scene),
      objects_(platform.scene, "AutomatorManager"),
      lines_(MakeForEach<EquipmentSlot>([this](auto slot) { return Line(objects_, slot); })) {}

void AutomatorManager::RunAutoUpgrades() {
    ShowBalanceAndSpeedUp();
    for (const EquipmentSlot slot : allSlots) {
        RunTimer(slot);
        ShowLine(slot); // With the period and price of the last run.
        // Computed before BuyIfDue, so a smith level or speed-up bought since the last run already
        // counts in this frame's purchase.
        ComputeLine(slot);
        BuyIfDue(slot);
    }
}

void AutomatorManager::SwitchAuto(EquipmentSlot slot) {
    bool& switchedOn = data_.smithLines[slot].switchedOn;
    switchedOn = !switchedOn;
}

void AutomatorManager::BuyAutoUpgrade(EquipmentSlot slot) {
    const Line& line = lines_[slot];
    // Refuses a line that is at its shortest period or too expensive, before any goal or count is
    // touched.
    if (!CanBuyLevel(line)) {
        return;
    }
    VillagerPurchase(data_);
    LatchGoal(data_, smithUpgradeGoal);
    Raise(data_.smithLines[slot].level);
    // Raising the level does not change line.cost, so the price that was checked is the price
    // paid.
    data_.gems -= line.cost;
}

void AutomatorManager::BuyDiamantAutoUpgrade() {
    // The factor is tested first, so once the speed-up is owned, Pay is not reached.
    if (data_.haveDoubleAutomatorSpeed != plainSpeed || !till_.Pay(speedUpPrice)) {
        return;
    }
    VillagerPurchase(data_, Villager::Permanent);
    LatchGoal(data_, smithUpgradeGoal);
    data_.haveDoubleAutomatorSpeed = doubleSpeed;
}

LargeNumber AutomatorManager::ShortestPeriod() const {
    // The speed-up lowers the limit as well, from 0.5 to 0.25 seconds.
    return shortestPeriod * data_.haveDoubleAutomatorSpeed;
}

bool AutomatorManager::CanBuyLevel(const Line& line) const {
    return !IsAtMaximum(line) && CanAffordWithMargin(data_.gems, line.cost);
}

void AutomatorManager::ShowBalanceAndSpeedUp() {
    const bool bought = data_.haveDoubleAutomatorSpeed == doubleSpeed;
    gemsText_.SetText(Notate(data_.gems));
    doubleUpgradeSpeedText_.SetText(bought ? Text("MAX") : Text("-", speedUpPrice));
    diamantAutoUpgradeToBuy_.SetShown(data_.haveDoubleAutomatorSpeed == plainSpeed &&
                                      CanAfford(data_.diamonds, speedUpPrice));
    diamantAutoUpgradeBought_.SetShown(bought);
}

void AutomatorManager::RunTimer(EquipmentSlot slot) {
    SmithLine& smith = data_.smithLines[slot];
    lines_[slot].switchOn.SetShown(smith.switchedOn);
    lines_[slot].switchOff.SetShown(!smith.switchedOn);
    if (smith.switchedOn) {
        // Switching off holds the timer where it is instead of resetting it. It also runs at level
        // 0, so the first smith level can be followed by a purchase at once.
        smith.timer += time_.deltaTime;
    }
}

void AutomatorManager::ShowLine(EquipmentSlot slot) {
    const SmithLine& smith = data_.smithLines[slot];
    const Line& line = lines_[slot];
    line.affordableMarkers.SetShown(CanBuyLevel(line));
    // A line at its shortest period has nothing left to sell, so it shows the period without a
    // price.
    if (IsAtMaximum(line)) {
        line.offerText.SetText(Notate(line.period));
        line.levelText.SetText("MAX");
    } else {
        line.offerText.SetText(Notate(line.period), "\n-", Notate(line.cost));
        line.levelText.SetText(smith.level);
    }
    // A line without a smith level makes no purchases, so its bar is not brought up.
    if (smith.level > 0) {
        line.bar.Show();
        line.barText.SetText(Notate(smith.timer));
        line.barFill.SetFill(Methods::Fill(smith.timer, line.period));
    }
}

void AutomatorManager::ComputeLine(EquipmentSlot slot) {
    const SmithLine& smith = data_.smithLines[slot];
    const LargeNumber seconds = smith.baseTime - smith.baseTimeBuy * smith.level;
    lines_[slot].cost = LevelCurve(smith.baseCosts, smith.baseCostsMults, smith.level);
    // With a baseTime of 60 and 1 second less per level, level 10 gives 50 seconds, or 25 with the
    // speed-up. At level 60 the result would be 0, and the limit holds it. The factor scales both
    // sides, so the speed-up does not change the level at which a line reaches its maximum.
    lines_[slot].period = std::max(data_.haveDoubleAutomatorSpeed * seconds, ShortestPeriod());
}

/// A purchase that the coins do not cover is lost: the timer starts over all the same.
void AutomatorManager::BuyIfDue(EquipmentSlot slot) {
    SmithLine& smith = data_.smithLines[slot];
    if (smith.level > 0 && smith.timer >= lines_[slot].period) {
        upgrades_.BuyUpgrade(slot);
        // Starting from 0 drops the time beyond the period. A line buys at most once per run,
        // however long the frame was: with a period of 0.25, a frame of 1 second still brings one
        // purchase.
        smith.timer = 0;
    }
}

} // namespace evermarch
