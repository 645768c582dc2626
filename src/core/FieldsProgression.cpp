/*
 * Enters the fields of long-term growth into a FieldTable: prestige, attribute points, skills,
 * relics, rebirth, trainings and pets. Single fields are written out one by one, while families of
 * like records are walked in loops that build each key from a word or number and a suffix. Where
 * the records of a family differ in their values, a small constant table beside the loop supplies
 * them by position. Skills and pets go in per rebirth and trainings per game. Several of the
 * values are factors in HeroTotals.cpp, where a 1 changes nothing and a 0 empties the product.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

void DescribePrestige(FieldTable& table, const Data& data) {
    table.PerRebirth("gems", data.gems, 0); // Computed.
    table.PerRebirth("gemsTotal",                    data.gemsTotal,                    0);
    table.PerRebirth("gemsToGet",                    data.gemsToGet,                    0);
    table.PerRebirth("gemsBoost",                    data.gemsBoost,                    0);
    table.Kept("gemsBoostToGet",                     data.gemsBoostToGet);
    table.Kept("gemsPerStage",                       data.gemsPerStage);
    table.PerRebirth("prestigeProzentDifferenz",     data.prestigeProzentDifferenz,     0);
    table.PerRebirth("showPrestigeProzentDifferenz", data.showPrestigeProzentDifferenz, 0);
    table.PerRun("prestigePopUpPause",               data.prestigePopUpPause,           false);
    table.PerRun("prestigeTime",                     data.prestigeTime,                 1200);
    table.PerRebirth("prestigeCurrentTime",          data.prestigeCurrentTime,          0);
    table.PerRebirth("lastStagePrestiged",           data.lastStagePrestiged,           0);
    table.PerRebirth("showYouAreDeadText",           data.showYouAreDeadText,           0);
}

void DescribeAttributePoints(FieldTable& table, const Data& data) {
    table.PerRebirth("ApItemTotalPoints", data.ApItemTotalPoints, 0);
    // The whole set goes in as one numbered family under ResetScope::Both, as the coin tiers do,
    // whereas the goals and reward days in FieldsRewards.cpp use ResetScope::New.
    table.Numbered(ResetScope::Both, "ApItemLevelCountSet", data.ApItemLevelCountSet);
    table.PerRebirth("ApStageCount",           data.ApStageCount,           1);
    table.PerRebirth("ApStageTotalPoints",     data.ApStageTotalPoints,     0);
    table.PerRebirth("totalHeroPoints",        data.totalHeroPoints,        0);
    table.PerRebirth("showUpgradeBlockedText", data.showUpgradeBlockedText, 0);
    table.PerRebirth("skillPointLevelZero",    data.skillPointLevelZero,    1);
    table.PerRebirth("skillPoints",            data.skillPoints,            0); // Computed.
    table.PerRebirth("skillPointsTotal",       data.skillPointsTotal,       0); // Computed.
    table.PerRebirth("skillPointsCost",        data.skillPointsCost,        1);
    table.PerRebirth("skillPointsResetCost",   data.skillPointsResetCost,   1000);
    table.PerRebirth("skillPointsBasePower",   data.skillPointsBasePower,   0.1);
}

// Two sets of words name the same four stats. skillWords leads the SkillPower and SkillLevel keys,
// while the local words stand in the middle of the BasePower and Boost keys, so the keys of one
// skill do not share a common front.
void DescribeSkills(FieldTable& table, const Data& data) {
    // One word for each HeroStat, matched by position, so the order must follow the enum. The
    // first word makes skillPointsStrengthBasePower and skillStrengthBoost.
    constexpr PerStat<std::string_view> upper{{"Strength", "Armor", "LifePoints", "Regeneration"}};
    const PerStat<Skill>& skills = data.skills;
    for (const HeroStat stat : allHeroStats) {
        table.PerRebirth(Text(skillWords[stat], "SkillPower"), skills[stat].power, 0.1);
    }
    for (const HeroStat stat : allHeroStats) {
        table.PerRebirth(Text("skillPoints", upper[stat], "BasePower"),
                         skills[stat].basePower, 0.1);
    }
    for (const HeroStat stat : allHeroStats) {
        // A factor in Boosted, so it begins at 1 although the level below begins at 0.
        table.PerRebirth(Text("skill", upper[stat], "Boost"), skills[stat].boost, 1);
    }
    for (const HeroStat stat : allHeroStats) {
        table.PerRebirth(Text(skillWords[stat], "SkillLevel"), skills[stat].level, 0);
    }
}

void DescribeRelics(FieldTable& table, const Data& data) {
    table.PerRebirth("toBuyMultiplier", data.toBuyMultiplier, 1);
    for (const Relic relic : allRelics) {
        // The SkillPoint relic has its own scale: a cost of 2000 with a multiplier of 10, against
        // 10 with 1.1 for the others. It also gets no Boost key, so code that expects one for each
        // relic will not find it here.
        if (relic == Relic::SkillPoint) {
            table.Levels(relicWords[relic], data.relics[relic],
                         {.power = 1, .costs = 2000, .costsMults = 10});
        } else {
            table.Levels(relicWords[relic], data.relics[relic],
                         {.power = 0.02, .costs = 10, .costsMults = 1.1});
            table.PerRebirth(Text(relicWords[relic], "Boost"), data.relics[relic].boost, 1);
        }
    }
}

void DescribeRebirth(FieldTable& table, const Data& data) {
    table.PerRun("rebirthPopUpPause",     data.rebirthPopUpPause,    false);
    table.Kept("rebirthReset",            data.rebirthReset);
    table.PerGame("rebirthCount",         data.rebirthCount,         0);
    table.PerGame("rebirthActivated",     data.rebirthActivated,     0);
    table.PerGame("showRebirthTime",      data.showRebirthTime,      0);
    table.PerGame("stageToRebirth",       data.stageToRebirth,       300);
    table.PerGame("rebirthStageMaxCount", data.rebirthStageMaxCount, 1);
    table.PerGame("rebirthBasePower",     data.rebirthBasePower,     0.02);
    table.PerGame("rebirthToGetPower",    data.rebirthToGetPower,    0);
    // Multiplied into all four hero totals, hence 1 and not 0. rebirthToGetPower, which is no
    // factor there, can begin at 0.
    table.PerGame("rebirthCurrentPower",  data.rebirthCurrentPower,  1);
    table.PerGame("rebirthedAtStage",     data.rebirthedAtStage,     0);
    table.PerGame("rebirthTime",          data.rebirthTime,          43200);
    table.PerGame("rebirthCurrentTime",   data.rebirthCurrentTime,   0);
    table.PerGame("showNeedRebirthText",  data.showNeedRebirthText,  0);
}

void DescribeTrainings(FieldTable& table, const Data& data) {
    // Holds only the values that are set per training; those that are the same for all of them
    // stand in the loop.
    struct Row { double boostToGet; float baseTime; float firstTime; };
    // Rows match trainings by position. The last, with 0.01 and 90, is trainings[4], the one
    // HeroTotals.cpp uses for kill rewards. If trainingCount grew without a new row, this would
    // still compile and the missing row would be all zeros.
    constexpr std::array<Row, trainingCount> rows{{
        {0.02, 30, 30}, {0.02, 30, 30}, {0.02, 30, 30}, {0.02, 30, 30}, {0.01, 90, 60}}};
    table.PerGame("trainingMults", data.trainingMults, 1.1);
    for (int n = 1; n <= trainingCount; ++n) {
        const Training& training = data.trainings[n - 1];
        const Row& row = rows[n - 1];
        // Built once and used as the front of ten keys, such as boost1HaveLevelUp for
        // trainings[0].
        const Text name("boost", n);
        table.PerGame(Text(name, "HaveLevelUp"),    training.haveLevelUp,         false);
        table.PerGame(Text(name, "HaveAdToWatch"),  training.haveAdToWatch,       false);
        table.PerGame(Text(name, "Level"),          training.level,               0);
        // A factor of the hero totals and of the kill rewards, although it begins at 0.
        // TrainingBoost puts 1 in its place for the life stat alone.
        table.PerGame(Text(name, "TotalBoost"),     training.totalBoost,          0);
        table.PerGame(Text(name, "BoostToGet"),     training.boostToGet,          row.boostToGet);
        table.PerGame(Text(name, "ShowTotalBoost"), training.showTotalBoost,      0);
        table.PerGame(Text(name, "BaseTime"),       training.timer.baseTime,      row.baseTime);
        // Not always equal to BaseTime, which is why the row has both: the fifth training gets 60
        // here against a BaseTime of 90, the first four get 30 for each.
        table.PerGame(Text(name, "TimeToLevelUp"),  training.timer.timeToLevelUp, row.firstTime);
        table.PerGame(Text(name, "CurrentTime"),    training.timer.currentTime,   0);
        table.PerGame(Text(name, "TrainingTime"),   training.trainingTime,        0);
    }
}

void DescribePets(FieldTable& table, const Data& data) {
    // Both lists are indexed by the pet's number less one, so pet 3 gets 0.2 as BoostToGet and
    // 0.015 as PassiveBaseBoost. A pet added to petCount without entries here would get 0 for
    // both.
    constexpr std::array<double, petCount> active {0.05,  0.1,  0.2,   0.3,  0.4,   0.5};
    constexpr std::array<double, petCount> passive{0.005, 0.01, 0.015, 0.02, 0.025, 0.03};
    table.PerRebirth("activePet",          data.activePet,          0);
    // Multiplied into all four hero totals, so its neutral value is 1.
    table.PerRebirth("petTotalActivBoost", data.petTotalActivBoost, 1);
    for (int n = 1; n <= petCount; ++n) {
        const Pet& pet = data.pets[n - 1];
        const Text name("pet", n);
        table.PerRebirth(Text(name, "Mults"),            pet.mults,               1.1);
        table.PerRebirth(Text(name, "HaveLevelUp"),      pet.haveLevelUp,         false);
        table.PerRebirth(Text(name, "Level"),            pet.level,               0);
        table.PerRebirth(Text(name, "BoostToGet"),       pet.boostToGet,          active[n - 1]);
        table.PerRebirth(Text(name, "ShowTotalBoost"),   pet.showTotalBoost,      0);
        // CoinsPerKill multiplies by this value of pets[0] and ExpPerKill by that of pets[1].
        // While it is 0, so is the matching reward.
        table.PerRebirth(Text(name, "PassiveBoost"),     pet.passiveBoost,        0);
        table.PerRebirth(Text(name, "ShowPassiveBoost"), pet.showPassiveBoost,    0);
        table.PerRebirth(Text(name, "PassiveBaseBoost"), pet.passiveBaseBoost,    passive[n - 1]);
        table.PerRebirth(Text(name, "BaseTime"),         pet.timer.baseTime,      30);
        table.PerRebirth(Text(name, "TimeToLevelUp"),    pet.timer.timeToLevelUp, 30);
        table.PerRebirth(Text(name, "CurrentTime"),      pet.timer.currentTime,   0);
    }
}

// clang-format on

} // namespace evermarch
