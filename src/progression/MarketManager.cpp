/*
 * Runs the diamond market: a regular run refreshes marks and labels, and button presses between
 * runs spend diamonds or shadow runes. What a line costs, when it is capped and what it does come
 * from the `marketLines` table, so the code here treats all lines alike. The exchange keeps its
 * amount and price from the end of one run for the presses that follow, which keeps the two
 * matched even if another batch is chosen in between.
 */
#include "progression/MarketManager.h"

#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Timers.h"

#include <algorithm>

namespace evermarch {
namespace {

/// So many shadow runes buy so many diamonds.
constexpr int diamantBaseCost = 10;
// The chosen batch multiplies both numbers, so the rate stays the same: a batch of 10 takes 100
// runes and gives 10 diamonds.
constexpr int diamantBaseToGet = 1;
constexpr int marketUpgradeGoal = 29;

} // namespace

// The word `BattleSpeed` leads to `toBuyBattleSpeed` and `upgradeBattleSpeedText`. The line is
// kept by reference, which the static table allows.
MarketManager::Stall::Stall(const SceneScope& objects, const MarketLine& sold)
    : line(sold), affordable(objects("toBuy", sold.word)), valueText(objects(sold.valueLabel)),
      upgradeText(objects("upgrade", sold.word, "Text")) {}

// `objects_` must be declared before `stalls_`, because the stalls are looked up through it during
// construction.
MarketManager::MarketManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), till_(data, platform.scene),
      objects_(platform.scene, "MarketManager"),
      stalls_(MakeNumbered<marketLineCount>(
          [this](int number) { return Stall(objects_, marketLines[number - 1]); })) {}

void MarketManager::MarketRun() {
    MarkAffordable();
    // A purchase may step past the lowest stage: from 2 with a power of 5 it would reach -3, which
    // becomes 1 here.
    data_.currentCastleStage = std::max<LargeNumber>(data_.currentCastleStage, lowestCastleStage);
    data_.killPowerLevel = std::min(data_.killPowerLevel, highestKillPowerLevel);
    WriteLines();
    // Needs the level already limited above. The labels are written by then, so they show a new
    // power one run later.
    data_.currentKillPower = Pow(data_.killPowerUpgradePower, data_.killPowerLevel);
    RunExchange();
}

// The cap is asked first, so a capped line never reaches the till.
void MarketManager::BuyUpgrade(const MarketLine& line) {
    LargeNumber& price = data_.*line.price;
    if (line.isCapped(data_) || !till_.Pay(price)) {
        return;
    }
    VillagerPurchase(data_, Villager::Permanent);
    LatchGoal(data_, marketUpgradeGoal);
    line.step(data_);
    // A reference into the data, raised only after payment: a line bought at 30 with a step of 10
    // costs 40 next.
    price += line.priceStep;
}

void MarketManager::GetDiamant() {
    if (!CanAffordWithMargin(data_.shadowRunes, diamantCost_)) {
        return;
    }
    showDiamondRewardScreenTime_ = popupSeconds;
    FeedAchievement(data_, AchievementKind::DiamondsTraded, diamantToGet_);
    data_.diamonds += diamantToGet_;
    data_.shadowRunes -= diamantCost_;
}

void MarketManager::Multiplier(int number) {
    // `at` throws for a number outside 1 to 3.
    data_.toGetMultiplier = batches.at(number - 1);
}

void MarketManager::MarkAffordable() {
    toBuyDiamant_.SetShown(CanAffordWithMargin(data_.shadowRunes, diamantCost_));
    bool any = false;
    for (const Stall& stall : stalls_) {
        const bool affordable =
            CanAfford(data_.diamonds, data_.*stall.line.price) && !stall.line.isCapped(data_);
        stall.affordable.SetShown(affordable);
        any = any || affordable;
    }
    noticeMarks_.SetShown(any && !haveSeenUpgrade_);
}

void MarketManager::WriteLines() {
    for (const Stall& stall : stalls_) {
        const MarketLine& line = stall.line;
        stall.valueText.SetText(line.value(data_));
        if (line.isCapped(data_)) {
            stall.upgradeText.SetText("MAX");
        } else {
            stall.upgradeText.SetText(line.gain(data_), "\n-", (data_.*line.price).ToText());
        }
    }
}

void MarketManager::RunExchange() {
    for (int number = 1; number <= batchMarks_.Count(); ++number) {
        if (data_.toGetMultiplier == batches[number - 1]) {
            batchMarks_.ShowOnly(number);
        }
    }
    diamondRewardScreen_.SetShown(RunPopupTimer(showDiamondRewardScreenTime_, time_));

    toGetTexts_.SetText(Text("+", diamantToGet_.ToText()));
    currentDiamondText_.SetText(data_.diamonds.ToText());
    currentShadowruneText_.SetText(Methods::Notate(data_.shadowRunes));
    diamantCostText_.SetText("-", Methods::Notate(diamantCost_));

    diamantToGet_ = diamantBaseToGet * data_.toGetMultiplier;
    diamantCost_ = diamantBaseCost * data_.toGetMultiplier;
}

} // namespace evermarch
