/*
 * Sells a block of kills for diamonds in two steps. Timeskip stores the chosen hours, kills and
 * price in the shared record, and TimeskipManagerRun turns the kills into coins and experience on
 * each frame. ClaimTimeskip charges the stored price, pays the amounts from the latest run and
 * restarts the fight at full health. A run therefore has to come between choosing and claiming, or
 * the reward would belong to an earlier choice.
 */
#include "rewards/TimeskipManager.h"

#include "battle/BattleManager.h"
#include "core/Feeds.h"
#include "core/HeroTotals.h"
#include "core/Methods.h"
#include "core/Timers.h"
#include "rewards/IdleReward.h"

namespace evermarch {
namespace {

using Methods::Notate;

// Multiplied by the kill power when a skip is chosen: 8 hours at power 1 are 480 kills, for 24
// diamonds.
constexpr int killsPerHour = 60;
constexpr int diamondsPerHour = 3;

int PriceOfSkip(int hours) {
    return hours * diamondsPerHour;
}

} // namespace

TimeskipManager::TimeskipManager(Data& data, Platform& platform, BattleManager& battle)
    : data_(data), time_(platform.time), battle_(battle), till_(data, platform.scene),
      objects_(platform.scene, "TimeskipManager") {
    // Scene names count from 1 in the order of skipHours. Number 3 is the 4 hour skip, labelled
    // with 240 kills and a price of -12.
    int number = 0;
    for (const int hours : skipHours) {
        ++number;
        objects_("skip", number, "HoursText").SetText(hours);
        objects_("skip", number, "KillsText").SetText(hours * killsPerHour);
        objects_("skip", number, "PriceText").SetText(-PriceOfSkip(hours));
    }
}

void TimeskipManager::TimeskipManagerRun() {
    // Worked out anew on each run, so a stage reached while the question is open raises the
    // reward.
    data_.timeskipCoins = data_.timeskipKilled * IdleCoinsPerKill(data_, data_.stageMaxReached);
    data_.timeskipExp = data_.timeskipKilled * IdleExpPerKill(data_, data_.stageMaxReached);
    ShowOffer();
    ShowAffordableSkips();
    rewardScreen_.SetShown(RunPopupTimer(showRewardScreenTime_, time_));
}

void TimeskipManager::ShowOffer() {
    soulLines_.SetShown(HasHarvester());
    affordable_.SetShown(CanAfford(data_.diamonds, data_.timeskipCost));
    headlineText_.SetText(data_.timeskipHeadline, "h Timeskip");
    killedText_.SetText("Kill <color=red>", Notate(data_.timeskipKilled), "</color> Monsters!");
    coinsText_.SetText(CoinsText());
    expText_.SetText(Notate(data_.timeskipExp));
    soulsText_.SetText(Notate(data_.timeskipSouls));
    priceText_.SetText("- ", data_.timeskipCost);
}

void TimeskipManager::ShowAffordableSkips() {
    int number = 0;
    for (const int hours : skipHours) {
        affordableSkips_.Number(++number).SetShown(CanAfford(data_.diamonds, PriceOfSkip(hours)));
    }
}

Text TimeskipManager::CoinsText() const {
    // The divisor applies to the text. PayReward passes on the undivided coins.
    return Notate(data_.timeskipCoins / data_.coinDivisonFaktorTimeSkipReward);
}

void TimeskipManager::Timeskip(int number) {
    // Number 1 is the first entry, and a number outside 1 to 4 throws. Number 2 gives 2 hours, 120
    // kills times the kill power, and a price of 6.
    const int hours = skipHours.at(number - 1);
    data_.timeskipHeadline = hours;
    // The kill power is taken at the moment of choice, unlike the coins and experience per kill.
    data_.timeskipKilled = hours * killsPerHour * data_.currentKillPower;
    data_.timeskipCost = PriceOfSkip(hours);
    choicePopUp_.Hide();
    timeskipScreen_.Show();
}

void TimeskipManager::BackToPopUp() {
    choicePopUp_.Show();
    timeskipScreen_.Hide();
}

void TimeskipManager::ClaimTimeskip() {
    // Payment comes first, so a refusal leaves the reward, the fight and the open screen as they
    // were.
    if (!till_.Pay(data_.timeskipCost)) {
        return;
    }
    PayReward();
    RestartFight();
    timeskipScreen_.Hide();
    menuScreen_.Hide();
}

void TimeskipManager::PayReward() {
    Earn(data_,
         {.coins = data_.timeskipCoins, .exp = data_.timeskipExp, .souls = data_.timeskipSouls});
    // The souls also go to the equipped items, but not without the harvester.
    if (HasHarvester()) {
        FeedEquippedItems(data_, data_.timeskipSouls);
    }
    FeedAchievement(data_, AchievementKind::MonstersKilled, data_.timeskipKilled);

    showRewardScreenTime_ = popupSeconds;
    earnedGoldText_.SetText("+ ", CoinsText());
    earnedExpText_.SetText("+ ", Notate(data_.timeskipExp));
    earnedSoulsText_.SetText("+ ", Notate(data_.timeskipSouls));
}

/// A fallen hero rises too, without the revive's step back.
void TimeskipManager::RestartFight() {
    data_.enemyAttackSpeedCount = 0;
    // Flag and screen are cleared together, so that the record and the display agree that the hero
    // is alive.
    data_.PlayerDeath = false;
    playerDeathScreen_.Hide();
    data_.playerHealth = battle_.GetPlayerHealthMax();
    battle_.ResetEnemyHealth();
}

} // namespace evermarch
