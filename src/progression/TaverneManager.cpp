/*
 * Runs the minions' quests from sending to payment, along with their purchase, levels, popups and
 * screens. While a minion is on a quest, each frame advances his clock and prices all rewards anew
 * from it, and `EndMinionQuest` pays those stored amounts. The experience paid turns into levels
 * in the next `MinionRun`, and the popup for them follows one frame later. Public calls count
 * minions from 1, while the arrays count from 0. Progress is kept in `data_`.
 */
#include "progression/TaverneManager.h"

#include "core/Feeds.h"
#include "core/LevelUps.h"
#include "core/Prices.h"
#include "core/TimeUnits.h"
#include "core/Timers.h"

#include <algorithm>

namespace evermarch {
namespace {

struct Character {
    std::string_view name;
    /// From level 2 on, his kills per minute are this to the power of his level.
    double paceGrowth;
};
// Listed in minion order: `MinionRun` and `RunLevelUpPopup` look up a character by the minion's
// number less one.
constexpr std::array<Character, minionCount> characters{
    {{"Olaf", 1.1}, {"Robin", 1.11}, {"Merlin", 1.12}, {"Gabriel", 1.13}}};

/// What a quest's rewards are multiplied by from so many seconds on.
struct TimeStep {
    LargeNumber from;
    LargeNumber multiplier;
};
// The times must rise down the table, because `TimeMultiplier` keeps the last step that was
// reached.
constexpr std::array<TimeStep, 7> timeSteps{{{30 * secondsPerMinute, 1.1},
                                             {secondsPerHour, 1.5},
                                             {2 * secondsPerHour, 2},
                                             {6 * secondsPerHour, 2.5},
                                             {12 * secondsPerHour, 3},
                                             {24 * secondsPerHour, 3.5},
                                             {72 * secondsPerHour, 4}}};

constexpr int shortestQuestSeconds = 10;
constexpr float breakSeconds = 6;
constexpr int needGrowth = 2;
/// The last minion costs so many times as much as the one before him.
constexpr double lastPriceFactor = 1e9;

// 9000 seconds pass the steps at 1800, 3600 and 7200, so the result is 2. Under half an hour it
// stays 1.
LargeNumber TimeMultiplier(LargeNumber seconds) {
    LargeNumber multiplier = 1;
    for (const TimeStep& step : timeSteps) {
        if (seconds >= step.from) {
            multiplier = step.multiplier;
        }
    }
    return multiplier;
}

// Each level takes its need out of the experience and doubles the next one. With 70 experience and
// a need of 20, the first level leaves 50 against 40, and the second leaves 10 against 80. The
// last two lines arm the popup that `RunLevelUpPopup` runs.
void TakeLevels(Minion& minion, int number) {
    WhileLevelIsDue(minion.exp, minion.expNext, [&] {
        minion.level += 1;
        minion.exp -= minion.expNext;
        minion.expNext *= needGrowth;
        minion.chooseLevelUp = number;
        minion.showLevelUpTime = popupSeconds;
    });
}

} // namespace

TaverneManager::TaverneManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "TaverneManager"),
      displays_(MakeNumbered<minionCount>([this](int number) {
          return MinionDisplay(objects_, number, data_.minions[number - 1]);
      })) {
    frames_.Show();
}

void TaverneManager::TaverneManagerRun() {
    // Derived again in every frame, ahead of the loop, so that the offer shown and the price
    // charged by `BuyMinion` both follow the price of the minion before.
    data_.minions.back().toBuyCost = data_.minions[minionCount - 2].toBuyCost * lastPriceFactor;

    // Stays 0, which is no minion's number, when no popup is due. If several are due, the highest
    // number is shown while the timers of the others still run.
    int celebrated = 0;
    for (int number = 1; number <= minionCount; ++number) {
        Minion& minion = data_.minions[number - 1];
        const MinionDisplay& display = displays_[number - 1];
        // The first comes with the tavern.
        const Purchase& purchase = number == 1 ? data_.buildings[Building::Taverne] : minion;

        display.ShowBreak(RunCountdown(minion.breakTime, time_));
        display.ShowStanding(purchase.IsBought());
        if (RunLevelUpPopup(number)) {
            celebrated = number;
        }
        MinionRun(number);
    }
    levelUpPopups_.ShowOnly(celebrated);
}

void TaverneManager::SendMinionOnQuest(int number) {
    Minion& minion = data_.minions.at(number - 1);
    // A minion on his break ignores the order. Sending one who is already out leaves his clock as
    // it is.
    if (minion.breakTime == 0) {
        displays_[number - 1].ShowSent();
        minion.onQuest = true;
    }
}

void TaverneManager::EndMinionQuest(int number) {
    Minion& minion = data_.minions.at(number - 1);
    SetDeadNotice(data_);
    // Nothing has changed yet at this point, so a quest refused here goes on and keeps its time.
    // The time check also turns away a minion who is not on a quest, since his clock stands at 0.
    if (data_.PlayerDeath || minion.currentTime < shortestQuestSeconds) {
        return;
    }
    PayQuest(minion);
    rewardScreens_.Number(number).Hide();
    minion.breakTime = breakSeconds;
    minion.onQuest = false;
    // Cleared at once instead of waiting for `MinionRun`, so a second call before the next frame
    // fails the time check and cannot pay the same rewards twice.
    minion.currentTime = 0;
}

void TaverneManager::BuyMinion(int number) {
    Minion& minion = data_.minions.at(number - 1);
    // The first test keeps a repeated call from charging the gems again.
    if (minion.IsBought() || !CanAfford(data_.gems, minion.toBuyCost)) {
        return;
    }
    data_.gems -= minion.toBuyCost;
    displays_[number - 1].HideBuyButton();
    minion.bought = 1;
    VillagerPurchase(data_);
}

void TaverneManager::NavigateTaverne(std::string_view location) {
    infoScreen_.SetShown(location == "TaverneInfo");
    for (int number = 1; number <= minionCount; ++number) {
        const bool toMinion = location == Text("Minion", number).View();
        // The reward screen belongs to the minion's own screen, so "Minion2QuestReward" opens both
        // for the second minion.
        const bool toReward = location == Text("Minion", number, "QuestReward").View();
        rewardScreens_.Number(number).SetShown(toReward);
        screens_.Number(number).SetShown(toMinion || toReward);
        selectedMarks_.Number(number).SetShown(toMinion || toReward);
        frames_.Number(number).SetShown(!toMinion);
    }
}

void TaverneManager::MinionRun(int number) {
    Minion& minion = data_.minions[number - 1];
    MinionDisplay& display = displays_[number - 1];
    display.ShowOffer(data_.gems);
    display.ShowQuestButtons();

    // The multiplier follows the clock one frame behind.
    minion.questMultiplier = TimeMultiplier(minion.currentTime);
    // Has to come before `PriceQuest`, which reads this clock. Off a quest it is held at 0, which
    // brings all the priced rewards to 0 too.
    minion.currentTime = minion.onQuest ? minion.currentTime + time_.deltaTime : 0;
    minion.longestTime = std::max(minion.longestTime, minion.currentTime);
    PriceQuest(minion, characters[number - 1].paceGrowth);

    display.ShowQuest(HarvestsSouls());
    display.ShowExperience();
    // Last, so this frame's prices and texts still use the level from before.
    TakeLevels(minion, number);
}

/// Tells whether this minion's popup is due.
bool TaverneManager::RunLevelUpPopup(int number) {
    Minion& minion = data_.minions[number - 1];
    // The timer is touched only while a level-up is pending for this minion. Once it has run out,
    // the lines below clear both fields.
    if (minion.chooseLevelUp == number && RunPopupTimer(minion.showLevelUpTime, time_)) {
        displays_[number - 1].WriteLevelUp(characters[number - 1].name);
        return true;
    }
    minion.chooseLevelUp = 0;
    minion.showLevelUpTime = 0;
    return false;
}

void TaverneManager::PriceQuest(Minion& minion, double paceGrowth) const {
    // Level 1 kills exactly one a minute, without the growth factor. Olaf at level 2 reaches 1.1
    // squared, which is 1.21.
    minion.monsterPerMinute = minion.level == 1 ? 1 : Pow(paceGrowth, minion.level);
    minion.monsterKilled = minion.currentTime / secondsPerMinute * minion.monsterPerMinute;

    // An hour at 1.21 kills a minute makes 72.6 kills, and with a multiplier of 1.5 they are paid
    // as 108.9. `monsterKilled` keeps the plain count, which is what `PayQuest` adds to the total.
    const LargeNumber paidKills = minion.questMultiplier * minion.monsterKilled;
    const int stage = data_.stageMaxReached;
    minion.coinReward = paidKills * data_.relics[Relic::CoinReward].boost *
                        LevelCurve(data_.baseCoinReward, data_.baseCoinRewardMults, stage);
    // Experience grows with the minion's own level, whereas coins and souls follow the highest
    // stage reached.
    minion.expReward = paidKills * data_.relics[Relic::ExpReward].boost * data_.baseExpReward *
                       Pow(data_.baseExpRewardMults, minion.level);
    minion.baumaterialReward = paidKills * data_.einwohnerMaterialBoost * data_.baumaterialPerKill;
    minion.soulReward = paidKills * (1 + data_.seelenernterUpgradePower) *
                        LevelCurve(data_.soulsPerKillBase, data_.soulsPerKillMults, stage);
}

void TaverneManager::PayQuest(Minion& minion) {
    // Taken before the reward is added, or it would count twice. 30 held plus 50 earned against a
    // need of 60 gives 20, and a negative result means the level is still out of reach.
    minion.expDifference = minion.exp + minion.expReward - minion.expNext;
    data_.coins += minion.coinReward;
    minion.exp += minion.expReward;
    minion.expTotal += minion.expReward;
    data_.baumaterial += minion.baumaterialReward;
    // Souls are priced in every case, but credited only once the harvester's building is bought.
    if (HarvestsSouls()) {
        data_.souls += minion.soulReward;
        FeedAchievement(data_, AchievementKind::SoulsEarned, minion.soulReward);
    }
    FeedQuest(data_, QuestKind::CollectGold, minion.coinReward);
    FeedAchievement(data_, AchievementKind::CoinsEarned, minion.coinReward);
    FeedAchievement(data_, AchievementKind::MaterialEarned, minion.baumaterialReward);
    minion.totalMonsterKilled += minion.monsterKilled;
    minion.totalQuests += 1;
    FeedQuest(data_, QuestKind::Tavern);
}

} // namespace evermarch
