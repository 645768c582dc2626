#pragma once

#include "core/Data.h"

// What kind of enemy the hero faces, and how strong that is.

namespace evermarch {

inline constexpr int stagesPerBoss = 10;
inline constexpr int stagesPerWorldBoss = 100;
inline constexpr int stagesPerFinalBoss = 1000;

enum class BossRank { Stage, World, Final };
template <>
inline constexpr std::size_t enumCount<BossRank> = 3;

/// How many normal enemies a boss is worth.
struct BossFactors {
    int health;
    int hit;
    int reward;
};
inline constexpr EnumArray<BossRank, BossFactors> bossFactors{
    {{{5, 2, 50}, {15, 4, 100}, {30, 6, 150}}}};

/// What a treasure goblin carries, as `Data::chooseGoblin` holds it.
enum GoblinKind { GoldGoblin = 1, ExpGoblin, SoulGoblin, MaterialGoblin };
inline constexpr int goblinKindCount = 4;
inline constexpr int goblinHealthFactor = 10;
inline constexpr int goblinRewardFactor = 1000;

inline bool IsBoss(const Data& data) {
    return data.bossStage == 1;
}

inline bool IsGoblin(const Data& data) {
    return data.treasureGoblinStage == 1;
}

/// Whether the stage and the wave call for a boss.
bool IsBossDue(const Data& data);
/// The rank that a boss has at this stage and wave.
BossRank RankOfBoss(const Data& data);

/// A normal enemy's full health and hit, before the hero's defence.
LargeNumber PlainEnemyHealth(const Data& data);
LargeNumber PlainEnemyHealthOfNextStage(const Data& data);
LargeNumber PlainEnemyHit(const Data& data);

/// The hero's damage per second against the enemy's full health, which sets the fight's pace.
struct Odds {
    LargeNumber damagePerSecond;
    LargeNumber enemyHealth;

    bool AtLeast(int times) const { return damagePerSecond >= times * enemyHealth; }
    bool AtMost(int times) const { return damagePerSecond <= times * enemyHealth; }
};

/// From these odds on the fight is a cloud of dust, and beyond them no goblin dares to come.
inline constexpr int cloudOdds = 10;

} // namespace evermarch
