#pragma once

#include "core/EnumArray.h"
#include "core/LargeNumber.h"

namespace evermarch {

inline constexpr int goalCount = 66;
inline constexpr int dailyRewardDays = 7;

/// `Data::chooseQuest` holds these by their number, from 0.
enum class QuestKind {
    KillMonster,
    CollectGold,
    PlayerLevelUp,
    Prestige,
    UpgradeLevel,
    BossKill,
    DailyReward,
    Achievement,
    PetLevel,
    TrainingLevel,
    Stage,
    CollectSoul,
    Death,
    OnlineTime,
    OfflineTime,
    Damage,
    KillGoblin,
    Attribute,
    Relic,
    Wall,
    Tavern,
    SoulStone,
    WorldBoss,
};
template <>
inline constexpr std::size_t enumCount<QuestKind> = 23;
inline constexpr auto allQuestKinds = AllValues<QuestKind>();

enum class AchievementKind {
    MonstersKilled,
    Prestiges,
    CoinsEarned,
    GemsEarned,
    Deaths,
    QuestsCompleted,
    DaysPlayed,
    SoulsEarned,
    BossesKilled,
    ItemUpgrades,
    Rebirths,
    RelicUpgrades,
    SoulStonesEarned,
    ShadowRunesEarned,
    MaterialEarned,
    DiamondsTraded,
    VillagersEarned,
    GoblinsKilled,
};
template <>
inline constexpr std::size_t enumCount<AchievementKind> = 18;
inline constexpr auto allAchievementKinds = AllValues<AchievementKind>();

/// The number, from 1, in the names of its objects and stored fields.
constexpr int Number(AchievementKind kind) {
    return static_cast<int>(kind) + 1;
}

struct Achievement {
    float level = 0;
    /// Progress toward the next level, and all progress ever.
    LargeNumber current;
    LargeNumber total;
    /// What the next level needs, with the base and the growth of that need.
    LargeNumber next;
    LargeNumber baseNext;
    LargeNumber baseNextMults;
    /// Only stored.
    LargeNumber fill;
    LargeNumber fillMax;

    bool operator==(const Achievement&) const = default;
};

} // namespace evermarch
