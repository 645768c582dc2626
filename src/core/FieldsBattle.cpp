/*
 * Lists the stored fields of the battle with their start values. The sections append rows to the
 * table in the order of their calls, and that order is the stored order, so a row moved or
 * inserted shifts the ones after it. What belongs to the current run is set again by a prestige,
 * while hero level and background last until a rebirth, and a few best results until a new game.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

void DescribeHealth(FieldTable& table, const Data& data) {
    // Current and maximum health share a start value, 5 for the enemy and 100 for the player, so
    // both begin a run at full health.
    table.PerRun("enemyHealth",         data.enemyHealth,      5);
    table.PerRun("enemyHealthMax",      data.enemyHealthMax,   5);
    table.Kept("getEnemyHealthMax",     data.getEnemyHealthMax);
    // A prestige sets 1.155 here, not the 1.148 of a new game; a rebirth goes back to 1.148.
    table.PerRun("enemyHealthMults",    data.enemyHealthMults, 1.148, 1.155);
    table.PerRebirth("bossHealthMults", data.bossHealthMults,  5);
    table.PerRebirth("bossEnemyHealth", data.bossEnemyHealth,  0); // Computed.
    table.Kept("bossEnemyHealthMax",    data.bossEnemyHealthMax);
    table.Kept("bossEnemyHealthMults",  data.bossEnemyHealthMults);
    table.PerRun("playerHealth",        data.playerHealth,     100);
    table.PerRun("playerHealthMax",     data.playerHealthMax,  100);
}

// A prestige touches no row of this section, so the hero keeps level and experience through it.
void DescribeHeroLevel(FieldTable& table, const Data& data) {
    table.PerRebirth("playerLevel",      data.playerLevel,        1);
    // Outlasts a rebirth, which sends `playerLevel` back to 1.
    table.PerGame("highestPlayerLevel",  data.highestPlayerLevel, 1);
    table.PerRebirth("exp",              data.exp,                0);
    table.Kept("expFill",                data.expFill);
    table.Kept("expFillMax",             data.expFillMax);
    table.PerRebirth("expBaseNext",      data.expBaseNext,        25);
    table.PerRebirth("expNext",          data.expNext,            50);
    table.Kept("expMults",               data.expMults);
    table.PerRebirth("expBaseNextMults", data.expBaseNextMults,   2);
    table.PerRebirth("showLevelUp",      data.showLevelUp,        0);
}

// Three of the stage rows differ in how long they last: `currentStageMax` goes back to 1 with a
// prestige, `stageMaxReached` with a rebirth and `stageMaxLeader` with a new game only.
void DescribeStages(FieldTable& table, const Data& data) {
    table.PerGame("stageMaxLeader",     data.stageMaxLeader,  1);
    table.PerRun("stageLevel",          data.stageLevel,      1);
    table.PerRun("stageMax",            data.stageMax,        10);
    table.PerRun("stageCount",          data.stageCount,      1);
    table.PerRun("bossStage",           data.bossStage,       0);
    table.PerRebirth("stageMaxReached", data.stageMaxReached, 1);
    table.PerRun("currentStageMax",     data.currentStageMax, 1);
    table.Kept("nextStageTime",         data.nextStageTime);
    // The stored names count from 1 and the array from 0, so `doingOneTime1` is
    // `regionBannerShown[0]`. The array's length sets the number of rows; a longer array pushes
    // all later fields back in the stored order.
    for (int n = 1; n <= std::ssize(data.regionBannerShown); ++n) {
        table.PerRun(Text("doingOneTime", n), data.regionBannerShown[n - 1], 0);
    }
}

void DescribeFight(FieldTable& table, const Data& data) {
    table.PerRun("chooseEnemy",             data.chooseEnemy,           1);
    table.PerRun("playerDamage",            data.playerDamage,          2);
    table.PerRun("playerDefence",           data.playerDefence,         0);
    table.PerRun("playerArmor",             data.playerArmor,           0);
    table.PerRun("playerHeal",              data.playerHeal,            0);
    table.PerRun("enemyAttackSpeed",        data.enemyAttackSpeed,      2);
    table.PerRun("enemyAttackSpeedCount",   data.enemyAttackSpeedCount, 0);
    table.PerRun("enemyDamage",             data.enemyDamage,           2);
    table.PerRun("enemyDamageMults",        data.enemyDamageMults,      1.155);
    table.PerRebirth("bossDamageMults",     data.bossDamageMults,       2);
    table.Kept("bossEnemyAttackSpeed",      data.bossEnemyAttackSpeed);
    table.Kept("bossEnemyAttackSpeedCount", data.bossEnemyAttackSpeedCount);
    table.Kept("bossEnemyDamage",           data.bossEnemyDamage);
    table.Kept("bossEnemyDamageMults",      data.bossEnemyDamageMults);
    // A prestige sends the base rewards back to 2 but leaves their factors alone until a rebirth.
    table.PerRun("baseCoinReward",          data.baseCoinReward,        2);
    table.PerRebirth("baseCoinRewardMults", data.baseCoinRewardMults,   1.1);
    table.PerRun("baseExpReward",           data.baseExpReward,         2);
    table.PerRebirth("baseExpRewardMults",  data.baseExpRewardMults,    1.06);
}

void DescribeBackgrounds(FieldTable& table, const Data& data) {
    table.PerRebirth("chooseBackground", data.chooseBackground, 1);
    table.PerRebirth("backgroundActive", data.backgroundActive, 1);
}

// The uneven capitals in these names are part of the save file, and lookup compares names exactly.
void DescribeWaitsAndDeath(FieldTable& table, const Data& data) {
    table.PerRebirth("waitingTime",             data.waitingTime,                 0);
    table.PerRebirth("waitingTimeCount",        data.waitingTimeCount,            0);
    table.PerRebirth("doingOneTime",            data.doingOneTime,                0);
    table.Kept("doingOneTimeSlice",             data.doingOneTimeSlice);
    table.PerRebirth("playerDeathwaitingTime",  data.playerDeathwaitingTime,      3);
    table.PerRun("playerDeathwaitingTimeCount", data.playerDeathwaitingTimeCount, 0);
    table.PerRun("playerDeathdoingOneTime",     data.playerDeathdoingOneTime,     0);
    table.PerRun("deathCurrentTime",            data.deathCurrentTime,            0);
    table.PerRun("PlayerDeath",                 data.PlayerDeath,                 false);
    table.PerRebirth("HomeScreenActive",        data.HomeScreenActive,            true);
}

// clang-format on

} // namespace evermarch
