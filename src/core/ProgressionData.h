#pragma once

#include "core/EnumArray.h"
#include "core/LargeNumber.h"
#include "core/Upgrade.h"

#include <string_view>

namespace evermarch {

inline constexpr int trainingCount = 5;
inline constexpr int petCount = 6;

enum class HeroStat { Damage, Defence, Life, Regeneration };
template <>
inline constexpr std::size_t enumCount<HeroStat> = 4;
inline constexpr auto allHeroStats = AllValues<HeroStat>();

template <typename T>
using PerStat = EnumArray<HeroStat, T>;

enum class Relic { SkillPoint, CoinReward, ExpReward, Damage, Defence, Life, Regeneration };
template <>
inline constexpr std::size_t enumCount<Relic> = 7;
inline constexpr auto allRelics = AllValues<Relic>();

/// How the names of a relic's and a skill's stored fields and scene objects begin.
inline constexpr EnumArray<Relic, std::string_view> relicWords{
    {"skillPoint", "coinReward", "expReward", "dps", "def", "lp", "lps"}};
inline constexpr PerStat<std::string_view> skillWords{
    {"strength", "armor", "lifePoints", "regeneration"}};

/// Bought with gems.
struct RelicUpgrade : Upgrade {
    /// The multiplier. The skill point relic grants points instead, and stores none.
    LargeNumber boost;

    bool operator==(const RelicUpgrade&) const = default;
};

/// Bought with attribute points.
struct Skill {
    int level = 0;
    /// The bonus as a fraction, and the fraction by which the next level raises it.
    LargeNumber power;
    LargeNumber basePower;
    /// The multiplier.
    LargeNumber boost;

    bool operator==(const Skill&) const = default;
};

/// Seconds of training toward the next level of a training or a pet.
struct LevelTime {
    float currentTime = 0;
    float timeToLevelUp = 0;
    /// What each level adds to `timeToLevelUp`.
    float baseTime = 0;

    bool operator==(const LevelTime&) const = default;
};

/// Stored as `boost1Level` and so on.
struct Training {
    LargeNumber level;
    LevelTime timer;
    /// Seconds left of the training period. The fifth training has none of its own.
    float trainingTime = 0;
    /// The base of the level curve, the gain that it gives, and the multiplier: 1 plus that gain.
    LargeNumber boostToGet;
    LargeNumber showTotalBoost;
    LargeNumber totalBoost;
    /// Only stored.
    bool haveLevelUp = false;
    bool haveAdToWatch = false;

    bool operator==(const Training&) const = default;
};

struct Pet {
    LargeNumber level;
    LevelTime timer;
    /// The active boost: its base, its growth per level, and the fraction that they give.
    LargeNumber boostToGet;
    LargeNumber mults;
    LargeNumber showTotalBoost;
    /// The passive boost: its gain per level, the fraction reached, and 1 plus that fraction.
    LargeNumber passiveBaseBoost;
    LargeNumber showPassiveBoost;
    LargeNumber passiveBoost;
    /// Only stored.
    bool haveLevelUp = false;

    bool operator==(const Pet&) const = default;
};

} // namespace evermarch
