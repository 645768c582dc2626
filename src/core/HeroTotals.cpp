/*
 * Multiplies the hero's base values and the pay for a kill by the boosts collected in Data. The
 * four hero totals go through Boosted, the pay for a fought kill goes through BoostedReward, and
 * the idle rewards use a shorter product of their own. Nothing is stored here: each call works
 * from Data as it stands at that moment.
 */
#include "core/HeroTotals.h"

#include "core/Prices.h"

namespace evermarch {
namespace {

// This map and the next go by position in HeroStat. slotOf takes over allSlots, so reordering the
// slots would also change which armory entry boosts which stat.
constexpr PerStat<Relic> relicOf{{Relic::Damage, Relic::Defence, Relic::Life, Relic::Regeneration}};
constexpr PerStat<EquipmentSlot> slotOf{allSlots};

/// The first four trainings raise the four stats; this one raises what a kill pays.
constexpr std::size_t rewardTraining = 4;
constexpr std::size_t coinPet = 0;
constexpr std::size_t expPet = 1;

LargeNumber TrainingBoost(const Data& data, HeroStat stat) {
    // The stat's enum value doubles as the index, so the first four trainings must stay in
    // HeroStat order.
    const LargeNumber boost = data.trainings[static_cast<std::size_t>(stat)].totalBoost;
    // It is 0 until the trainings have had a frame, and the hero must not start out dead.
    return stat == HeroStat::Life && boost == 0 ? 1 : boost;
}

LargeNumber Boosted(const Data& data, HeroStat stat, LargeNumber base) {
    return base * data.skills[stat].boost * data.relics[relicOf[stat]].boost *
           data.totems[stat].boost * data.armory[slotOf[stat]].totalBoost * data.playerStatsMult *
           data.rebirthCurrentPower * TrainingBoost(data, stat) * data.petTotalActivBoost *
           data.achievementBoost * data.mauerTotalBoost * data.currentBattleTapBoost;
}

LargeNumber BoostedReward(const Data& data, LargeNumber base, Relic relic, std::size_t pet) {
    return base * data.relics[relic].boost * data.goldExpMult *
           data.trainings[rewardTraining].totalBoost * data.pets[pet].passiveBoost;
}

} // namespace

LargeNumber DamagePerSecond(const Data& data, LargeNumber gemBoost) {
    return Boosted(data, HeroStat::Damage, data.playerDamage * gemBoost);
}

LargeNumber HealPerSecond(const Data& data, LargeNumber gemBoost) {
    return Boosted(data, HeroStat::Regeneration, data.playerHeal * gemBoost);
}

LargeNumber TotalDefence(const Data& data) {
    return Boosted(data, HeroStat::Defence, data.playerDefence);
}

LargeNumber MaximumHealth(const Data& data) {
    // Armor is added before the boosts, so it is raised as well: 100 health and 20 armor under a
    // total boost of 2 make 240, not 220.
    return Boosted(data, HeroStat::Life, data.playerHealthMax + data.playerArmor);
}

LargeNumber CoinsPerKill(const Data& data) {
    const LargeNumber base =
        LevelCurve(data.baseCoinReward, data.baseCoinRewardMults, data.stageLevel);
    return BoostedReward(data, base, Relic::CoinReward, coinPet) * data.einwohnerBoost;
}

LargeNumber ExpPerKill(const Data& data) {
    const LargeNumber base =
        LevelCurve(data.baseExpReward, data.baseExpRewardMults, data.stageLevel);
    return BoostedReward(data, base, Relic::ExpReward, expPet);
}

LargeNumber IdleCoinsPerKill(const Data& data, int stage) {
    return data.trainings[rewardTraining].totalBoost * data.relics[Relic::CoinReward].boost *
           LevelCurve(data.baseCoinReward, data.baseCoinRewardMults, stage);
}

LargeNumber IdleExpPerKill(const Data& data, int stage) {
    // The rewardTraining boost does not enter here, though it does in IdleCoinsPerKill.
    return data.relics[Relic::ExpReward].boost *
           LevelCurve(data.baseExpReward, data.baseExpRewardMults, stage);
}

} // namespace evermarch
