#pragma once

#include "core/EnumArray.h"
#include "core/LargeNumber.h"
#include "core/ProgressionData.h"
#include "core/Upgrade.h"

namespace evermarch {

inline constexpr int minionCount = 4;

enum class Building {
    Festung, ///< The castle itself.
    Schmied, ///< The smith.
    Seelenernter, ///< The soul harvester.
    SeelenSchmiede, ///< The soul forge.
    Totems,
    Taverne, ///< The tavern.
    Armory,
    Farm,
    SchattenSchmiede, ///< The shadow forge.
    Market,
    Mauer, ///< The wall.
};
template <>
inline constexpr std::size_t enumCount<Building> = 11;
inline constexpr auto allBuildings = AllValues<Building>();

/// Something bought once: a building or a minion.
struct Purchase {
    LargeNumber toBuyCost;
    /// 0 or 1.
    LargeNumber bought;

    bool IsBought() const { return bought == 1; }

    bool operator==(const Purchase&) const = default;
};

/// How the names of a totem's stored fields and scene objects begin.
inline constexpr PerStat<std::string_view> totemWords{
    {"dpsTotem", "defTotem", "lpTotem", "regTotem"}};

/// Bought with soul stones. Each level adds `basePower` to `totalPower`.
struct Totem : Upgrade {
    /// The bonus as a fraction, and the multiplier.
    LargeNumber totalPower;
    LargeNumber boost;

    bool operator==(const Totem&) const = default;
};

/// A container that slowly turns one currency into the next.
struct Forge {
    LargeNumber fill;
    LargeNumber capacity;
    /// Whether it held anything, and its free room, in the last frame.
    bool filled = false;
    LargeNumber fillDifference;
    /// Seconds of work since the last payout.
    LargeNumber timer;
    /// What a second of work makes, and what waits to be collected.
    LargeNumber toGet;
    LargeNumber toGetButton;
    GrowingUpgrade containerUpgrade;
    /// Its level is also how much of the fill a second uses up.
    GrowingUpgrade toGetUpgrade;
    /// The collect popup's timer and amount.
    LargeNumber rewardTime;
    LargeNumber rewardEarned;
    /// Only stored.
    LargeNumber countdown;
    LargeNumber showReward;

    bool operator==(const Forge&) const = default;
};

/// A helper from the tavern. The first is free: its price and `bought` stay 0 and are not stored.
struct Minion : Purchase {
    bool onQuest = false;
    /// Seconds of rest left after a quest.
    float breakTime = 0;
    /// Seconds on the running quest, and on the longest one.
    LargeNumber currentTime;
    LargeNumber longestTime;
    LargeNumber questMultiplier;
    LargeNumber monsterPerMinute;
    LargeNumber monsterKilled;
    LargeNumber totalMonsterKilled;
    LargeNumber totalQuests;

    /// What ending the quest now would pay.
    LargeNumber coinReward;
    LargeNumber expReward;
    LargeNumber baumaterialReward;
    LargeNumber soulReward;
    /// The coin tier of `coinReward`.
    LargeNumber coinDivisonFaktor;

    LargeNumber level;
    LargeNumber exp;
    LargeNumber expTotal;
    LargeNumber expNext;
    /// How far the last quest's experience went past `expNext`.
    LargeNumber expDifference;
    /// The level-up popup's timer, and the minion's own number while that popup is due.
    LargeNumber showLevelUpTime;
    int chooseLevelUp = 0;

    /// Only stored.
    float questTime = 0;
    LargeNumber expBaseNext;
    LargeNumber expBaseNextMults;
    LargeNumber coinAnzeige;

    bool operator==(const Minion&) const = default;
};

} // namespace evermarch
