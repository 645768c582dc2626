/*
 * Every frame each followed amount is sorted into one of four coin tiers, which sets the divisor
 * stored for it and the one coin icon shown beside it. The constructor registers the amounts and
 * the frame step walks that list, so a new amount needs only a registration. The tier of the
 * player's own coins also starts a popup when a higher coin is first reached.
 */
#include "battle/CoinManager.h"

#include "core/CoinTier.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

constexpr std::array<std::string_view, 3> headlines{"Silver Coins!", "Gold Coins!",
                                                    "Platin Coins!"};
constexpr PerSlot<std::string_view> priceIcons{{"Sword", "Shield", "Armor", "Helm"}};

} // namespace

CoinManager::CoinManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "CoinManager") {
    Follow(data.coins, data.coinDivisonFaktor, {"Header"});
    Follow(data.coinRewardAnzeige, data.coinDivisonFaktorStageReward,
           {"CoinAnimation", "StageInfo"});
    Follow(data.currentQuestReward, data.coinDivisonFaktorQuestReward,
           {"QuestReward", "ShowQuestReward"});
    Follow(data.coinOfflineRewardAnzeige, data.coinDivisonFaktorOfflineReward,
           {"OfflineReward", "ShowOfflineReward"});
    Follow(data.coinGoblinRewardAnzeige, data.coinDivisonFaktorGoblinReward, {"GoblinReward"});
    Follow(data.timeskipCoins, data.coinDivisonFaktorTimeSkipReward,
           {"TimeSkipReward", "ShowTimeSkipReward"});
    for (const EquipmentSlot slot : allSlots) {
        StatUpgrade& upgrade = data.statUpgrades[slot];
        Follow(upgrade.coinCostAnzeige, upgrade.coinDivisonFaktor, {priceIcons[slot]});
    }
    int number = 0;
    for (Minion& minion : data.minions) {
        Follow(minion.coinReward, minion.coinDivisonFaktor, {Text("Minion", ++number)});
    }
}

// Only the addresses of amount and divisor are kept, so both must stay in place as long as this
// object lives. That holds for the minions' fields too.
void CoinManager::Follow(const LargeNumber& amount, LargeNumber& divisor,
                         std::initializer_list<std::string_view> iconSets) {
    ShownAmount& shown = amounts_.emplace_back(ShownAmount{&amount, &divisor, {}});
    for (const std::string_view set : iconSets) {
        shown.iconSets.push_back(
            objects_.Group({Text("KupferMünze", set), Text("SilberMünze", set),
                            Text("GoldMünze", set), Text("PlatinMünze", set)}));
    }
}

void CoinManager::CoinManagerRun() {
    newCoinScreen_.SetShown(RunPopupTimer(data_.showNewCoinScreen, time_));
    data_.coinCurrentMax = std::max(data_.coinCurrentMax, data_.coins);
    AnnounceNewCoin();

    for (const ShownAmount& shown : amounts_) {
        const int tier = CoinTierOf(*shown.amount);
        *shown.divisor = coinWorth[tier];
        for (const SceneGroup& icons : shown.iconSets) {
            // Tiers count from 0 but the icons from 1, so tier 0 shows the copper coin.
            icons.ShowOnly(tier + 1);
        }
    }
}

void CoinManager::AnnounceNewCoin() {
    const int tier = CoinTierOf(data_.coins);
    if (tier == 0) {
        return;
    }
    // All tiers up to the current one are marked at once, so a leap from copper straight to gold
    // gives one popup and no late one for silver.
    for (int passed = 0; passed < tier; ++passed) {
        if (data_.coinTierReached[passed] == 0) {
            data_.coinTierReached[passed] = 1;
            data_.showNewCoinScreen = popupSeconds;
        }
    }
    headlineText_.SetText(headlines[tier - 1]);
    // At tier 2 both second members show: silver on the left, gold on the right.
    oldCoin_.ShowOnly(tier);
    newCoin_.ShowOnly(tier);
}

} // namespace evermarch
