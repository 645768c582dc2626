/*
 * Enters the switches, timers, coin prices, home screen values, looks and frame rate settings held
 * in Data into a FieldTable. Each call pairs a key text with a member, and the method called sets
 * the group the field belongs to; PerRun, PerRebirth and PerGame also take a value to go with it,
 * while Kept takes none. Numbered gets a whole container in one call. The functions keep no state
 * of their own and share only the table and the Data they read. Keys and members are tied together
 * by hand, so renaming one does not rename the other.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

namespace {

/// The heal slot's price goes by the name of its items.
std::string_view PriceWord(EquipmentSlot slot) {
    // Both price loops in DescribeCoinTiers build their keys through this, so the Heal slot yields
    // coinHelmCostAnzeige and coinDivisonFaktorHelmCost, whatever Word returns for it.
    return slot == EquipmentSlot::Heal ? "Helm" : Word(slot);
}

} // namespace

void DescribeSwitchesAndTimers(FieldTable& table, const Data& data) {
    table.PerRun("coins",                     data.coins,                 0);
    table.PerRebirth("divisonParameter",      data.divisonParameter,      10);
    table.PerRebirth("totalHeroPlayerDamage", data.totalHeroPlayerDamage, 1);
    table.Kept("FullResetStart",              data.FullResetStart);
    table.Kept("showSliceTime",               data.showSliceTime);
    table.PerRebirth("showCloudTime",         data.showCloudTime,         0);
    table.PerRebirth("offlineProgressCheck",  data.offlineProgressCheck,  false);
    // Boosted in HeroTotals.cpp multiplies all four hero totals by this, so a 0 here would bring
    // damage, healing, defence and health to 0 together.
    table.Kept("currentBattleTapBoost",       data.currentBattleTapBoost);
    // Keys count minions from 1 and the array counts from 0: minion1BreakTime belongs to
    // minions[0]. Without the - 1, each key would name its neighbour's field.
    for (int n = 1; n <= minionCount; ++n) {
        table.Kept(Text("minion", n, "BreakTime"), data.minions[n - 1].breakTime);
    }
    table.PerGame("coinAnimationOnOff",           data.coinAnimationOnOff, 1);
    table.PerGame("expAnimationOnOff",            data.expAnimationOnOff,  1);
    table.PerGame("soulAnimationOnOff",           data.soulAnimationOnOff, 1);
    table.PerGame("wackelnOnOff",                 data.wackelnOnOff,       1);
    table.Kept("adSupportTime",                   data.adSupportTime);
    table.PerGame("autoSkillOnOff",               data.autoSkillOnOff,     0);
    table.Kept("prestigeProzentDifferenzAnzeige", data.prestigeProzentDifferenzAnzeige);
}

void DescribeCoinTiers(FieldTable& table, const Data& data) {
    table.Numbered(ResetScope::Both, "CoindoingOneTime", data.coinTierReached);
    table.Kept("showNewCoinScreen",        data.showNewCoinScreen);
    table.PerRebirth("coinCurrentMax",     data.coinCurrentMax, 0);
    table.Kept("coinRewardAnzeige",        data.coinRewardAnzeige);
    table.Kept("coinOfflineRewardAnzeige", data.coinOfflineRewardAnzeige);
    table.Kept("coinGoblinRewardAnzeige",  data.coinGoblinRewardAnzeige);
    // The two fields of a slot are entered in separate loops, so the table receives all the price
    // keys before the first divisor key. Merging the loops would change the order of the entries.
    // The minion loops below follow the same pattern.
    for (const EquipmentSlot slot : allSlots) {
        table.Kept(Text("coin", PriceWord(slot), "CostAnzeige"),
                   data.statUpgrades[slot].coinCostAnzeige);
    }
    for (const EquipmentSlot slot : allSlots) {
        table.Kept(Text("coinDivisonFaktor", PriceWord(slot), "Cost"),
                   data.statUpgrades[slot].coinDivisonFaktor);
    }
    for (int n = 1; n <= minionCount; ++n) {
        table.Kept(Text("coinMinion", n, "Anzeige"), data.minions[n - 1].coinAnzeige);
    }
    for (int n = 1; n <= minionCount; ++n) {
        table.Kept(Text("coinDivisonFaktorMinion", n), data.minions[n - 1].coinDivisonFaktor);
    }
    // A complete key of its own, though it is also the front part of the slot and minion keys
    // built above. A search by prefix would find them all.
    table.Kept("coinDivisonFaktor",               data.coinDivisonFaktor);
    table.Kept("coinDivisonFaktorStageReward",    data.coinDivisonFaktorStageReward);
    table.Kept("coinDivisonFaktorQuestReward",    data.coinDivisonFaktorQuestReward);
    table.Kept("coinDivisonFaktorOfflineReward",  data.coinDivisonFaktorOfflineReward);
    table.Kept("coinDivisonFaktorGoblinReward",   data.coinDivisonFaktorGoblinReward);
    table.Kept("coinDivisonFaktorTimeSkipReward", data.coinDivisonFaktorTimeSkipReward);
}

void DescribeHomeScreen(FieldTable& table, const Data& data) {
    table.PerGame("highestHeroPower",          data.highestHeroPower,       0);
    table.PerRebirth("currentPrestigeCounter", data.currentPrestigeCounter, 0);
    table.PerGame("backgroundMusicOnOff",      data.backgroundMusicOnOff,   1);
    table.PerGame("autoEquipOnOff",            data.autoEquipOnOff,         0);
    table.PerRebirth("totalDef",               data.totalDef,               0);
    table.PerGame("transparentHeader",         data.transparentHeader,      1);
    table.PerGame("showDifficulty",            data.showDifficulty,         0);
    table.Kept("deathTime",                    data.deathTime);
    table.PerRebirth("treasureGoblinStage",    data.treasureGoblinStage,    0);
    table.PerRebirth("treasureGoblinChance",   data.treasureGoblinChance,   10);
    table.Kept("chooseGoblin",                 data.chooseGoblin);
    table.PerRebirth("showSprechblaseTime",    data.showSprechblaseTime,    0);
    table.PerGame("showSprechblaseON",         data.showSprechblaseON,      1);
}

void DescribeLooksAndPlayTime(FieldTable& table, const Data& data) {
    table.Kept("helmetWasOn",            data.helmetWasOn);
    table.PerGame("skinColor",           data.skinColor,           1);
    table.PerGame("helmetOn",            data.helmetOn,            1);
    table.PerGame("face",                data.face,                1);
    table.PerGame("hairColor",           data.hairColor,           1);
    table.PerGame("hairCut",             data.hairCut,             1);
    table.PerGame("playTimeTotal",       data.playTimeTotal,       0);
    table.PerGame("playTimeMinuteTotal", data.playTimeMinuteTotal, 0);
}

void DescribeFrameRate(FieldTable& table, const Data& data) {
    // These four values state one choice together: 60 here, set60Fps true and the other two flags
    // false. Change them as a group, or a fresh game starts with settings that contradict each
    // other.
    table.PerGame("choosenFps", data.choosenFps, 60);
    table.PerGame("set30Fps",   data.set30Fps,   false);
    table.PerGame("set60Fps",   data.set60Fps,   true);
    table.PerGame("noLimitFps", data.noLimitFps, false);
}

// clang-format on

} // namespace evermarch
