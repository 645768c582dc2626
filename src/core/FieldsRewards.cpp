/*
 * Enters the fields of the guide, achievements, quests, daily rewards, diamonds and timed boosts
 * into a FieldTable. Two constant tables drive the large families: achievementRows gives each
 * achievement its key word and numbers, and questWords gives each quest its key word. Both are
 * indexed by enum, so the order of their entries decides which record a key belongs to.
 * Achievements go in per game and quests per rebirth, apart from the fields given to Kept.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

namespace {

// What differs between achievements. Both numbers are entered as they stand, and their product
// becomes the value for Next.
struct AchievementRow {
    std::string_view name;
    int baseNext;
    int mults;
    /// The two oldest achievements store their progress under the bare name.
    std::string_view current = "Current";
};

// Entries follow the order of AchievementKind. Swapping two rows still compiles, but ties each
// name and its numbers to the other's record.
constexpr EnumArray<AchievementKind, AchievementRow> achievementRows{{{
    {"monsterKilled", 10, 2, ""},
    {"prestiged",     1,  2, ""},
    {"ach3",          10, 50},
    {"ach4",          10, 50},
    {"ach5",          1,  2},
    {"ach6",          1,  2},
    {"ach7",          1,  2},
    {"ach8",          10, 10},
    {"ach9",          2,  2},
    {"ach10",         10, 2},
    {"ach11",         1,  2},
    {"ach12",         5,  2},
    {"ach13",         5,  2},
    {"ach14",         1,  2},
    {"ach15",         5,  2},
    {"ach16",         1,  2},
    {"ach17",         5,  2},
    {"ach18",         1,  2},
}}};

// Entries follow the order of QuestKind. The words are used as they stand, so killGoblin, which
// lacks the ending of the others, gives killGoblinStatus.
constexpr EnumArray<QuestKind, std::string_view> questWords{{
    "killMonsterQuest", "collectGoldQuest",   "playerLevelUpQuest", "prestigeQuest",
    "upgradeLevelQuest", "bossKillQuest",     "dailyRewardQuest",   "achievementQuest",
    "petLevelQuest",    "trainingLevelQuest", "stageQuest",         "collectSoulQuest",
    "deathQuest",       "onlineTimeQuest",    "offlineTimeQuest",   "damageQuest",
    "killGoblin",       "attributeQuest",     "relicQuest",         "wallQuest",
    "tavernQuest",      "soulStoneQuest",     "worldBossQuest",
}};

} // namespace

void DescribeGuide(FieldTable& table, const Data& data) {
    table.PerGame("showGuideReward", data.showGuideReward, 0);
    table.PerGame("goalFinished",    data.goalFinished,    false);
    table.PerGame("choosenGuide",    data.choosenGuide,    1);
    table.Numbered(ResetScope::New, "goal", data.goals);
    table.PerGame("guideReward", data.guideReward, 1);
}

void DescribeAchievements(FieldTable& table, const Data& data) {
    table.PerGame("achievementPoints", data.achievementPoints, 0);
    table.Kept("achievementBoost",     data.achievementBoost);
    table.Kept("showAchievementPopUp", data.showAchievementPopUp);
    table.Kept("currentPopUpLevel",    data.currentPopUpLevel);
    for (const AchievementKind kind : allAchievementKinds) {
        const Achievement& achievement = data.achievements[kind];
        // The names bind by position to the members of AchievementRow. Reordering the struct
        // without this line would swap baseNext and mults without an error, as both are int.
        const auto& [name, baseNext, mults, current] = achievementRows[kind];
        // This key is built from the kind's number, unlike the ones below, which use the row's
        // name. Renaming a row therefore leaves the level key alone.
        table.PerGame(Text("achievement", Number(kind), "Level"), achievement.level, 1);
        table.PerGame(Text(name, current),         achievement.current,       0);
        table.PerGame(Text(name, "Total"),         achievement.total,         0);
        table.Kept(Text(name, "Fill"),             achievement.fill);
        table.Kept(Text(name, "FillMax"),          achievement.fillMax);
        table.PerGame(Text(name, "BaseNext"),      achievement.baseNext,      baseNext);
        // Already multiplied once: monsterKilled gets 10 * 2 = 20 and ach3 gets 10 * 50 = 500,
        // while BaseNext stays at 10 for both.
        table.PerGame(Text(name, "Next"),          achievement.next,          baseNext * mults);
        table.PerGame(Text(name, "BaseNextMults"), achievement.baseNextMults, mults);
    }
}

void DescribeQuests(FieldTable& table, const Data& data) {
    table.PerRebirth("chooseQuest",             data.chooseQuest,             0);
    table.PerRebirth("currentQuestValue",       data.currentQuestValue,       0);
    table.Kept("questValueFill",                data.questValueFill);
    table.Kept("questValueFillMax",             data.questValueFillMax);
    // The base of 5 and the multiplier of 2 are given, but questValueNext goes to Kept without a
    // value, whereas an achievement's Next gets the product.
    table.PerRebirth("questValueBaseNext",      data.questValueBaseNext,      5);
    table.Kept("questValueNext",                data.questValueNext);
    table.PerRebirth("questValueBaseNextMults", data.questValueBaseNextMults, 2);
    table.PerRebirth("stageMaxLevelQuests",     data.stageMaxLevelQuests,     1);
    for (const QuestKind kind : allQuestKinds) {
        table.PerRebirth(Text(questWords[kind], "Status"), data.questStatus[kind], false);
    }
    table.PerRebirth("QuestCompleted", data.QuestCompleted, false);
    table.Kept("currentQuestReward",   data.currentQuestReward);
}

void DescribeDailyReward(FieldTable& table, const Data& data) {
    table.Kept("currentDailyTime",       data.currentDailyTime);
    table.PerGame("claimedRewardTime", data.claimedRewardTime, DateTime{}.AddDays(1)); // Computed.
    table.Kept("dailyRewardTime",        data.dailyRewardTime);
    table.Kept("dailyRewardEarned",      data.dailyRewardEarned);
    table.PerGame("dailyRewardDayCount", data.dailyRewardDayCount, 1);
    table.Numbered(ResetScope::New, "day", data.dayRewardClaimed, "RewardClaimed");
}

void DescribeDiamondsAndBoosts(FieldTable& table, const Data& data) {
    table.PerGame("diamonds",                 data.diamonds,                 0);
    table.Kept("diamantRewardTime",           data.diamantRewardTime);
    table.PerGame("haveDoubleAutomatorSpeed", data.haveDoubleAutomatorSpeed, 1);
    // BoostedReward multiplies both coins and experience by this, so 1 means no bonus.
    table.PerGame("goldExpMult",              data.goldExpMult,              1);
    table.PerGame("goldExpTime",              data.goldExpTime,              0);
    // A factor of damage, healing, defence and maximum health alike; with 0 in its place all four
    // would be 0.
    table.PerGame("playerStatsMult",          data.playerStatsMult,          1);
    table.PerGame("playerStatsTime",          data.playerStatsTime,          0);
    table.Kept("timeskipCost",                data.timeskipCost);
    table.Kept("timeskipHeadline",            data.timeskipHeadline);
    table.Kept("timeskipKilled",              data.timeskipKilled);
    table.Kept("timeskipCoins",               data.timeskipCoins);
    table.Kept("timeskipExp",                 data.timeskipExp);
    table.Kept("timeskipSouls",               data.timeskipSouls);
}

// clang-format on

} // namespace evermarch
