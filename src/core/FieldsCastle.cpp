/*
 * Lists the stored fields of the castle: market, wall, buildings, the two forges, totems and
 * tavern. Many names are put together from a word and a suffix, so one loop or helper can describe
 * a group of like members, and changing a word renames the whole group in the save file. A
 * prestige changes nothing here. Buildings, minions and forges start over with a rebirth, while
 * market purchases, shadow runes and offline time last until a new game. Where several loops run
 * over the same members, they do so to keep the stored order.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

namespace {

// Adds the rows of one minion, whose `number` counts from 1 up to `minionCount`; 0 or a larger
// number would read outside the two arrays below. Minion 2 gives `minion2OnQuest` first and
// `minion2Bought` last.
void DescribeMinion(FieldTable& table, int number, const Minion& minion) {
    // A larger `minionCount` still compiles and fills the new places with 0, so new minions need
    // their own entry in both arrays.
    constexpr std::array<double, minionCount> pace {1, 1.2, 1.4,  1.6};
    // The first entry is a filler: minion 1 gets no price row.
    constexpr std::array<double, minionCount> price{0, 5e9, 5e18, 5e18};
    const Text name("minion", number);
    table.PerRebirth(Text(name, "OnQuest"),            minion.onQuest,            false);
    table.PerRebirth(Text(name, "QuestTime"),          minion.questTime,          0);
    table.PerRebirth(Text(name, "CurrentTime"),        minion.currentTime,        0);
    table.PerRebirth(Text(name, "LongestTime"),        minion.longestTime,        0);
    table.PerRebirth(Text(name, "monsterKilled"),      minion.monsterKilled,      0);
    table.PerRebirth(Text(name, "TotalmonsterKilled"), minion.totalMonsterKilled, 0);
    table.PerRebirth(Text(name, "MonsterPerMinute"),   minion.monsterPerMinute,   pace[number - 1]);
    table.PerRebirth(Text(name, "TotalQuests"),        minion.totalQuests,        0);
    table.PerRebirth(Text(name, "CoinReward"),         minion.coinReward,         0);
    table.PerRebirth(Text(name, "ExpReward"),          minion.expReward,          0);
    table.PerRebirth(Text(name, "BaumaterialReward"),  minion.baumaterialReward,  0);
    table.PerRebirth(Text(name, "SoulReward"),         minion.soulReward,         0);
    table.PerRebirth(Text(name, "Level"),              minion.level,              1);
    table.PerRebirth(Text(name, "Exp"),                minion.exp,                0);
    table.PerRebirth(Text(name, "ExpTotal"),           minion.expTotal,           0);
    table.PerRebirth(Text(name, "ExpNext"),            minion.expNext,            100);
    table.PerRebirth(Text(name, "ExpBaseNext"),        minion.expBaseNext,        50);
    table.PerRebirth(Text(name, "ExpBaseNextMults"),   minion.expBaseNextMults,   2);
    table.PerRebirth(Text(name, "ExpDifference"),      minion.expDifference,      0);
    table.PerRebirth(Text(name, "QuestMultiplier"),    minion.questMultiplier,    1);
    // Minion 1 has no price and no bought mark in the save, so looking up `minion1Bought` finds
    // nothing. It has 20 rows and the others have 22.
    if (number > 1) {
        table.PerRebirth(Text(name, "ToBuyCost"), minion.toBuyCost, price[number - 1]);
        table.PerRebirth(Text(name, "Bought"),    minion.bought,    0);
    }
}

} // namespace

// Apart from `toGetMultiplier`, everything in this section is set by a new game alone, so what the
// player buys here outlasts a rebirth. A row added with `PerRebirth` by mistake would take such a
// purchase away.
void DescribeMarket(FieldTable& table, const Data& data) {
    table.PerGame("marketEinwohner",            data.marketEinwohner,            0);
    table.PerGame("battleSpeedMultiplier",      data.battleSpeedMultiplier,      1);
    table.PerGame("battleSpeedUpgradeCost",     data.battleSpeedUpgradeCost,     10);
    table.PerGame("battleSpeedMax",             data.battleSpeedMax,             3);
    table.PerRebirth("toGetMultiplier",         data.toGetMultiplier,            1);
    table.PerGame("offlineTimeMax",             data.offlineTimeMax,             3600);
    table.PerGame("offlineTimeMaxUpgradePower", data.offlineTimeMaxUpgradePower, 600);
    table.PerGame("offlineTimeMaxCost",         data.offlineTimeMaxCost,         2);
    table.PerGame("startGemsTotal",             data.startGemsTotal,             0);
    table.PerGame("startGemsUpgradePower",      data.startGemsUpgradePower,      250);
    table.PerGame("startGemsUpgradeCost",       data.startGemsUpgradeCost,       10);
    table.PerGame("currentCastleStage",         data.currentCastleStage,         50);
    table.PerGame("castleStageUpgradePower",    data.castleStageUpgradePower,    5);
    table.PerGame("castleStageUpgradeCost",     data.castleStageUpgradeCost,     25);
    table.PerGame("currentRebirthPower",        data.currentRebirthPower,        1);
    table.PerGame("rebirthPowerUpgradePower",   data.rebirthPowerUpgradePower,   0.01);
    table.PerGame("rebirthPowerUpgradeCost",    data.rebirthPowerUpgradeCost,    5);
    table.PerGame("killPowerLevel",             data.killPowerLevel,             0);
    table.PerGame("currentKillPower",           data.currentKillPower,           1);
    table.PerGame("killPowerUpgradePower",      data.killPowerUpgradePower,      1.05);
    table.PerGame("killPowerUpgradeCost",       data.killPowerUpgradeCost,       2);
    table.PerGame("APPowerLevel",               data.APPowerLevel,               0);
    table.PerGame("currentAPPower",             data.currentAPPower,             0);
    table.PerGame("APPowerUpgradeCost",         data.APPowerUpgradeCost,         100);
    table.PerGame("smithPowerLevel",            data.smithPowerLevel,            0);
    table.PerGame("currentSmithPower",          data.currentSmithPower,          0);
    table.PerGame("smithPowerUpgradeCost",      data.smithPowerUpgradeCost,      10);
    table.PerGame("apStagePowerLevel",          data.apStagePowerLevel,          0);
    table.PerGame("currentApStagePower",        data.currentApStagePower,        0);
    table.PerGame("apStagePowerUpgradeCost",    data.apStagePowerUpgradeCost,    10);
}

void DescribeWallAndVillagers(FieldTable& table, const Data& data) {
    table.PerRebirth("mauerLevel",                 data.mauerLevel,                 0);
    table.PerRebirth("mauerBaseBoost",             data.mauerBaseBoost,             0.1);
    // No start value is applied to this total by a reset, even though `mauerLevel` beside it goes
    // back to 0 with a rebirth.
    table.Kept("mauerTotalBoost",                  data.mauerTotalBoost);
    table.PerRebirth("mauerUpgradeBaseCost",       data.mauerUpgradeBaseCost,       1);
    table.PerRebirth("mauerUpgradeBaseCostMults",  data.mauerUpgradeBaseCostMults,  1.2);
    table.PerRebirth("einwohnerTotal",             data.einwohnerTotal,             0); // Computed.
    table.PerRebirth("einwohnerBoost",             data.einwohnerBoost,             1);
    table.PerRebirth("einwohnerMultiplier",        data.einwohnerMultiplier,        0.001);
    table.PerRebirth("showEinwohnerBoost",         data.showEinwohnerBoost,         0);
    table.PerRebirth("einwohnerMaterialBoost",     data.einwohnerMaterialBoost,     1);
    table.PerRebirth("showEinwohnerMaterialBoost", data.showEinwohnerMaterialBoost, 0);
}

void DescribeBuildings(FieldTable& table, const Data& data) {
    struct Row { std::string_view word; int price; };
    // Entries belong to the buildings by position, so this list must follow the order of
    // `Building`. A swapped pair would give two buildings each other's price and stored name.
    constexpr EnumArray<Building, Row> rows{{{
        {"festung",          100},
        {"schmied",          250},
        {"seelenernter",     3'000},
        {"seelenSchmiede",   10'000},
        {"totems",           50'000},
        {"taverne",          500},
        {"armory",           4'000},
        {"farm",             2'000},
        {"schattenSchmiede", 50},
        {"market",           100'000},
        {"mauer",            1'000},
    }}};
    // The stored order has the prices of all buildings first and the bought marks after them:
    // `festungToBuyCost` stands in the first group, `festungBought` in the second. Joining the two
    // loops would interleave them and change the save format.
    for (const Building building : allBuildings) {
        table.PerRebirth(Text(rows[building].word, "ToBuyCost"),
                         data.buildings[building].toBuyCost, rows[building].price);
    }
    for (const Building building : allBuildings) {
        table.PerRebirth(Text(rows[building].word, "Bought"), data.buildings[building].bought, 0);
    }
}

void DescribeSoulHarvester(FieldTable& table, const Data& data) {
    table.PerRebirth("seelenernterUpgradePower", data.seelenernterUpgradePower, 0);
    table.PerRebirth("souls",                    data.souls,                    0);
    table.PerRebirth("soulsPerKill",             data.soulsPerKill,             1);
    table.PerRebirth("soulsPerKillBase",         data.soulsPerKillBase,         1);
    table.PerRebirth("soulsPerKillMults",        data.soulsPerKillMults,        1.01);
    // Adds `seelenernterUpgradeLevel`, which starts at 0 because `level` is left out, and the rows
    // that follow it. `seelenernterUpgradePower` above is a field of its own, despite the shared
    // beginning.
    table.Levels("seelenernter", data.seelenernterUpgrade,
                 {.power = 0.01, .costs = 500, .powerMults = 0.02, .costsMults = 1.1});
    // With `powerMults` left out it stays 0, and it is read only for a `GrowingUpgrade`; other
    // kinds get no `BasePowerMults` row.
    table.Levels("soulPerLevel", data.soulPerLevelUpgrade,
                 {.power = 0.01, .costs = 10, .costsMults = 2});
}

// A rebirth empties the container and takes the soul stones and both forge upgrades with it. The
// container starts with a capacity of 1000 and its upgrade at level 1, not at 0.
void DescribeSoulForge(FieldTable& table, const Data& data) {
    table.PerRebirth("soulStones",             data.soulStones,            0);
    table.PerRebirth("soulStonesToGetButton",  data.soulForge.toGetButton, 0);
    table.PerRebirth("soulStonesToGet",        data.soulForge.toGet,       0.01);
    table.PerRebirth("soulStoneTimer",         data.soulForge.timer,       0);
    table.PerRebirth("soulContainerCountdown", data.soulForge.countdown,   0);
    table.PerRebirth("soulContainerCapacity",  data.soulForge.capacity,    1000);
    table.PerRebirth("soulContainerFilled",    data.soulForge.filled,      false);
    table.PerRebirth("currentContainerFill",   data.soulForge.fill,        0);
    // Stored, but left as it is by the resets, like the three reward rows at the end.
    table.Kept("soulContainerFillDifference",  data.soulForge.fillDifference);
    table.Levels("seelenContainer", data.soulForge.containerUpgrade,
                 {.level = 1, .power = 500, .costs = 5000, .powerMults = 1.5, .costsMults = 1.5});
    table.Levels("soulStoneToGet", data.soulForge.toGetUpgrade,
                 {.level = 1, .power = 100, .costs = 5000, .powerMults = 1.5, .costsMults = 1.5});
    table.PerGame("offlineTime", data.offlineTime, 0);
    // `Levels` resets with a rebirth unless told otherwise. Without `ResetScope::New` a rebirth
    // would put this upgrade back to level 1 while `offlineTime` kept its value.
    table.Levels("offlineTime", data.offlineTimeUpgrade,
                 {.level = 1, .power = 5, .costs = 2, .powerMults = 1, .costsMults = 2},
                 ResetScope::New);
    table.Kept("soulStoneRewardTime",   data.soulForge.rewardTime);
    table.Kept("soulStoneRewardEarned", data.soulForge.rewardEarned);
    table.Kept("showSoulStoneReward",   data.soulForge.showReward);
}

void DescribeTotems(FieldTable& table, const Data& data) {
    table.PerRebirth("totemsUpgradeBasePower", data.totemsUpgradeBasePower, 0.01);
    // Here the rows of one totem stay together: its upgrade rows first, then boost and total
    // power, before the next totem begins.
    for (const HeroStat stat : allHeroStats) {
        const Totem& totem = data.totems[stat];
        // A `Totem` is itself an `Upgrade`, so it is passed whole, and its two extra members get
        // rows of their own.
        table.Levels(totemWords[stat], totem, {.power = 0.01, .costs = 1, .costsMults = 1.2});
        table.PerRebirth(Text(totemWords[stat], "Boost"),      totem.boost,      1);
        table.PerRebirth(Text(totemWords[stat], "TotalPower"), totem.totalPower, 0);
    }
}

void DescribeTavern(FieldTable& table, const Data& data) {
    table.PerRebirth("baumaterial",        data.baumaterial,        0);
    table.PerRebirth("baumaterialPerKill", data.baumaterialPerKill, 0.1);
    // Three passes over the minions, since the stored order has all level-up times first, then all
    // choices, and only then the full rows of one minion after another.
    for (int n = 1; n <= minionCount; ++n) {
        table.PerRebirth(Text("showMinion", n, "LevelUpTime"),
                         data.minions[n - 1].showLevelUpTime, 0);
    }
    for (int n = 1; n <= minionCount; ++n) {
        table.Kept(Text("chooseMinion", n, "LevelUp"), data.minions[n - 1].chooseLevelUp);
    }
    for (int n = 1; n <= minionCount; ++n) {
        DescribeMinion(table, n, data.minions[n - 1]);
    }
}

// Built like the soul forge, with one difference in what lasts: a rebirth empties this forge and
// resets its upgrades, but the shadow runes themselves stay until a new game, whereas soul stones
// are lost.
void DescribeShadowForge(FieldTable& table, const Data& data) {
    table.PerGame("shadowRunes",                        data.shadowRunes,             0);
    table.PerRebirth("shadowRunesToGetButton",          data.shadowForge.toGetButton, 0);
    table.PerRebirth("shadowRunesToGet",                data.shadowForge.toGet,       0.01);
    table.PerRebirth("shadowRunesTimer",                data.shadowForge.timer,       0);
    table.PerRebirth("shadowRunesContainerCountdown",   data.shadowForge.countdown,   0);
    table.PerRebirth("shadowRunesContainerCapacity",    data.shadowForge.capacity,    50);
    table.PerRebirth("shadowRunesContainerFilled",      data.shadowForge.filled,      false);
    table.PerRebirth("shadowRunesCurrentContainerFill", data.shadowForge.fill,        0);
    table.Kept("shadowRunesContainerFillDifference",    data.shadowForge.fillDifference);
    table.Levels("shadowRunesContainer", data.shadowForge.containerUpgrade,
                 {.level = 1, .power = 20, .costs = 10, .powerMults = 1.5, .costsMults = 1.5});
    // The word gives `shadowRunesToGetUpgradeLevel`, in the plural, where the soul forge stores
    // `soulStoneToGetUpgradeLevel` in the singular; both must stay as saved.
    table.Levels("shadowRunesToGet", data.shadowForge.toGetUpgrade,
                 {.level = 1, .power = 100, .costs = 200, .powerMults = 1.5, .costsMults = 2});
    table.Kept("shadowRunesRewardTime",   data.shadowForge.rewardTime);
    table.Kept("shadowRunesRewardEarned", data.shadowForge.rewardEarned);
    table.Kept("showShadowRunesReward",   data.shadowForge.showReward);
}

// clang-format on

} // namespace evermarch
