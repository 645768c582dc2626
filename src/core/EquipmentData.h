#pragma once

#include "core/EquipmentSlot.h"
#include "core/LargeNumber.h"
#include "core/Upgrade.h"

#include <array>

namespace evermarch {

inline constexpr int itemTierCount = 10;

/// False for 0, which means none, and for whatever a damaged record holds.
constexpr bool IsItemTier(int tier) {
    return tier >= 1 && tier <= itemTierCount;
}

/// The levels that coins buy for one slot.
struct StatUpgrade : GrowingUpgrade {
    /// The highest level held since the last rebirth.
    int levelMax = 0;
    /// A copy of the price, from which the coin tiers choose `coinDivisonFaktor`.
    LargeNumber coinCostAnzeige;
    LargeNumber coinDivisonFaktor;

    bool operator==(const StatUpgrade&) const = default;
};

/// The smith's automatic purchase of one slot's stat upgrade.
struct SmithLine {
    int level = 0;
    /// Seconds between purchases at level 0, and what each level takes off them.
    LargeNumber baseTime;
    LargeNumber baseTimeBuy;
    /// In gems.
    LargeNumber baseCosts;
    LargeNumber baseCostsMults;
    /// Seconds counted toward the next purchase.
    LargeNumber timer;
    bool switchedOn = false;

    bool operator==(const SmithLine&) const = default;
};

/// An item's "equip" boost counts while it is equipped, its "unequip" boost always.
struct ArmoryItem {
    int level = 0;
    LargeNumber exp;
    LargeNumber expNext;
    /// The two boosts, as fractions.
    LargeNumber equipValue;
    LargeNumber unEquipValue;
    /// What the next level adds to them.
    LargeNumber equipBasePowerToGet;
    LargeNumber unEquipBasePowerToGet;
    /// How much that gain grows with each level.
    LargeNumber equipBasePower;
    LargeNumber unEquipBasePower;
    /// 1 once its look is bought. A rebirth keeps it.
    int transmogged = 0;

    bool operator==(const ArmoryItem&) const = default;
};

/// The copy of an item that an armory panel shows.
struct ItemPanel {
    LargeNumber level;
    LargeNumber exp;
    LargeNumber expNext;
    LargeNumber equipValue;
    LargeNumber unEquipValue;

    bool operator==(const ItemPanel&) const = default;
};

/// One slot of the armory. Tiers count from 1, and 0 means none.
struct ArmorySlot {
    std::array<ArmoryItem, itemTierCount> items;

    /// Stored as `currentWeapon` and `activeWeapon`.
    int viewedTier = 0;
    int equippedTier = 0;
    /// The stage that unlocks the next tier, stored as `nextWeapon`.
    int nextTierStage = 0;

    /// The tier whose look is viewed, is worn, and is kept while the transmog switch is off.
    int currentTransmog = 0;
    int activeTransmog = 0;
    int saveTransmog = 0;

    /// The equipped item's equip boost, and the sum of all the unequip boosts.
    LargeNumber activeBoost;
    LargeNumber unActiveBoost;
    /// The multiplier of the slot's hero stat, stored as `totalArmoryDpsBoost`.
    LargeNumber totalBoost;

    /// Stored as `currentItemLevel` and so on.
    ItemPanel equippedPanel;
    /// Stored as `toEquipItemLevel` and so on.
    ItemPanel viewedPanel;
    /// The gains of the equipped item's next level.
    LargeNumber equipValueToGet;
    LargeNumber unEquipValueToGet;
    /// The viewed item's equip boost less the equipped item's.
    LargeNumber toEquipDifference;
    /// Second copies of the equip boost of the equipped item and of the viewed item.
    LargeNumber activeItemValue;
    LargeNumber currentItemValue;

    /// Worn or kept.
    bool HoldsTransmog() const { return activeTransmog > 0 || saveTransmog > 0; }

    ArmoryItem& Item(int tier) { return items.at(tier - 1); }
    const ArmoryItem& Item(int tier) const { return items.at(tier - 1); }

    bool operator==(const ArmorySlot&) const = default;
};

} // namespace evermarch
