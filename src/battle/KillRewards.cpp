/*
 * A kill is paid in one call: first the flights, then coins and experience by the kind of enemy,
 * then the wave count, the achievements, the souls and the quest. The boss and goblin flags and
 * the goblin's kind in the shared data must still describe the dead enemy at that time. A goblin
 * kill also fills four popup texts and starts a timer, and separate methods run that timer and
 * show the one popup that fits.
 */
#include "battle/KillRewards.h"

#include "core/CoinTier.h"
#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/HeroTotals.h"
#include "core/Methods.h"
#include "core/Prices.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr std::size_t soulPet = 2;

// The order has to be that of `GoblinKind`, because its values pick the member: 1 is gold and 4 is
// material.
SceneGroup OnePerGoblin(const SceneScope& objects, std::string_view after) {
    return objects.Group({Text("goblinGold", after), Text("goblinExp", after),
                          Text("goblinSoul", after), Text("goblinMaterial", after)});
}

/// The achievement leaves out the villagers, the pet and the training.
LargeNumber CoinsCounted(const Data& data) {
    return LevelCurve(data.baseCoinReward, data.baseCoinRewardMults, data.stageLevel) *
           data.relics[Relic::CoinReward].boost * data.goldExpMult;
}

LargeNumber SoulsHarvested(const Data& data) {
    return data.soulsPerKill * data.pets[soulPet].passiveBoost;
}

} // namespace

KillRewards::KillRewards(Data& data, const FrameTime& time, const SceneScope& objects)
    : data_(data), time_(time), goblinPopups_(OnePerGoblin(objects, "Reward")),
      goblinTexts_(OnePerGoblin(objects, "RewardText")) {}

void KillRewards::Credit() {
    if (data_.coinAnimationOnOff == 1) {
        flights_.coins();
    }
    if (data_.expAnimationOnOff == 1) {
        flights_.exp();
    }
    if (IsBoss(data_)) {
        PayBoss();
    } else if (IsGoblin(data_)) {
        PayGoblin();
    } else {
        PayCoins(1);
        PayExp(1);
    }
    // Raised only after the payment, since `RankOfBoss` compares this count with the last wave.
    // One more would turn a world boss into a stage boss and halve its pay.
    Raise(data_.stageCount);

    FeedAchievement(data_, AchievementKind::MonstersKilled);
    FeedAchievement(data_, AchievementKind::CoinsEarned, CoinsCounted(data_));
    if (IsGoblin(data_)) {
        FeedAchievement(data_, AchievementKind::GoblinsKilled);
    }
    if (data_.buildings[Building::Seelenernter].IsBought()) {
        HarvestSouls();
    }
    FeedQuest(data_, QuestKind::KillMonster);
}

void KillRewards::PayBoss() {
    const BossRank rank = RankOfBoss(data_);
    // With 20 coins for a plain kill, a stage boss pays 1000 and a world boss 2000.
    PayCoins(bossFactors[rank].reward);
    PayExp(bossFactors[rank].reward);
    if (rank != BossRank::Stage) {
        FeedQuest(data_, QuestKind::WorldBoss);
    }
    FeedAchievement(data_, AchievementKind::BossesKilled);
    FeedQuest(data_, QuestKind::BossKill);
}

/// The soul goblin's load comes with the harvest.
void KillRewards::PayGoblin() {
    // Worked out for every goblin, since all four texts are filled below whichever goblin it was.
    const LargeNumber material = data_.einwohnerMaterialBoost * data_.stageLevel;
    if (data_.chooseGoblin == GoldGoblin) {
        PayCoins(goblinRewardFactor);
        FeedAchievement(data_, AchievementKind::CoinsEarned,
                        goblinRewardFactor * CoinsCounted(data_));
    } else if (data_.chooseGoblin == ExpGoblin) {
        PayExp(goblinRewardFactor);
    } else if (data_.chooseGoblin == MaterialGoblin) {
        data_.baumaterial += material;
    }
    FeedQuest(data_, QuestKind::KillGoblin);

    // `CoinManager` picks the popup's coin from this amount. It is stored even when the goblin
    // brought something else.
    data_.coinGoblinRewardAnzeige = goblinRewardFactor * CoinsPerKill(data_);
    showGoblinRewardTime_ = popupSeconds;
    // The stored divisor follows the new amount only in the next frame.
    goblinTexts_.Number(GoldGoblin).SetText("+", Notate(InOwnTier(data_.coinGoblinRewardAnzeige)));
    goblinTexts_.Number(ExpGoblin).SetText("+", Notate(goblinRewardFactor * ExpPerKill(data_)));
    goblinTexts_.Number(SoulGoblin)
        .SetText("+", Notate(goblinRewardFactor * SoulsHarvested(data_)));
    goblinTexts_.Number(MaterialGoblin).SetText("+", Notate(material));
}

void KillRewards::PayCoins(int factor) {
    const LargeNumber coins = factor * CoinsPerKill(data_);
    data_.coins += coins;
    FeedQuest(data_, QuestKind::CollectGold, coins);
}

void KillRewards::PayExp(int factor) {
    data_.exp += factor * ExpPerKill(data_);
}

void KillRewards::HarvestSouls() {
    // The equipped items get the plain amount, without the pet's boost or the goblin's factor.
    FeedEquippedItems(data_, data_.soulsPerKill);
    if (data_.soulAnimationOnOff == 1) {
        flights_.souls();
    }
    const bool soulGoblin = IsGoblin(data_) && data_.chooseGoblin == SoulGoblin;
    // Two souls per kill and a pet boost of 1.5 give 3 souls, or 3000 from a soul goblin.
    const LargeNumber souls = (soulGoblin ? goblinRewardFactor : 1) * SoulsHarvested(data_);
    FeedQuest(data_, QuestKind::CollectSoul, souls);
    FeedAchievement(data_, AchievementKind::SoulsEarned, souls);
    data_.souls += souls;
}

void KillRewards::RunGoblinPopupTimer() {
    if (!RunPopupTimer(showGoblinRewardTime_, time_)) {
        goblinPopups_.Hide();
    }
}

// An open hero screen only hides the popup. The time runs on in `RunGoblinPopupTimer`, so the
// popup comes back if some is left when the screen closes.
void KillRewards::ShowGoblinPopup(bool heroScreenOpen) const {
    if (showGoblinRewardTime_ <= 0 || heroScreenOpen) {
        goblinPopups_.Hide();
    } else if (goblinPopups_.Has(data_.chooseGoblin)) {
        goblinPopups_.ShowOnly(data_.chooseGoblin);
    }
}

} // namespace evermarch
