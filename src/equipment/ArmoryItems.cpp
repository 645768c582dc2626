/*
 * Turns the experience of a slot's viewed and equipped items into levels, and the items' values
 * into the multiplier of the slot. RunSlotItems drives this: it copies an item for its panel, then
 * levels it, so the panel shows the state from before that step. The results go into the slot's
 * own fields, where the labels read them.
 */
#include "equipment/ArmoryItems.h"

#include "core/Counting.h"
#include "core/LevelUps.h"

namespace evermarch {
namespace {

/// Every so many levels of an item count toward the attribute points of its tier's set.
constexpr int levelsPerSetStep = 5;

// clang-format off
constexpr std::array<PerSlot<std::string_view>, itemTierCount> itemNames{{
    {{"Wooden Stick",  "Bark Shield",    "Cloth Armor",   "Cloth helmet"}},
    {{"Wooden Sword",  "Wooden Shield",  "Leather Armor", "Leather helmet"}},
    {{"Copper Sword",  "Copper Shield",  "Copper Armor",  "Copper helmet"}},
    {{"Iron Sword",    "Iron Shield",    "Iron Armor",    "Iron helmet"}},
    {{"Steel Sword",   "Steel Shield",   "Steel Armor",   "Steel helmet"}},
    {{"Mithril Sword", "Mithril Shield", "Mithril Armor", "Mithril helmet"}},
    {{"Dragon Sword",  "Dragon Shield",  "Dragon Armor",  "Dragon helmet"}},
    {{"Bone Sword",    "Bone Shield",    "Bone Armor",    "Bone helmet"}},
    {{"Royal Sword",   "Royal Shield",   "Royal Armor",   "Royal helmet"}},
    {{"Holy Sword",    "Holy Shield",    "Holy Armor",    "Holy helmet"}},
}};
// clang-format on

ItemPanel PanelOf(const ArmoryItem& item) {
    return {item.level, item.exp, item.expNext, item.equipValue, item.unEquipValue};
}

// Runs the body once per level due. The order counts: the value grows by the present gain before
// that gain grows. With value 10, gain 2 and base power 1, two levels give 12 and then 15, and
// leave the gain at 4.
void LevelUp(Data& data, ArmoryItem& item, int tier) {
    WhileLevelIsDue(item.exp, item.expNext, [&] {
        Raise(item.level);
        // Reaching level 5, 10, 15 and so on raises the count of the tier's set, which all four
        // slots share.
        if (item.level % levelsPerSetStep == 0) {
            Raise(data.ApItemLevelCountSet.at(tier - 1));
        }
        item.equipValue += item.equipBasePowerToGet;
        item.unEquipValue += item.unEquipBasePowerToGet;
        item.equipBasePowerToGet += item.equipBasePower;
        item.unEquipBasePowerToGet += item.unEquipBasePower;
        // The old threshold is paid before the next one is computed. 130 experience against 100
        // leaves 30 toward the next level.
        item.exp -= item.expNext;
        item.expNext *= data.expNextMultiplier;
    });
}

void RunViewedItem(Data& data, ArmorySlot& armory) {
    ArmoryItem& item = armory.Item(armory.viewedTier);
    armory.viewedPanel = PanelOf(item);
    armory.currentItemValue = item.equipValue;
    LevelUp(data, item, armory.viewedTier);
}

void RunEquippedItem(Data& data, ArmorySlot& armory) {
    ArmoryItem& item = armory.Item(armory.equippedTier);
    armory.equippedPanel = PanelOf(item);
    armory.activeItemValue = item.equipValue;
    armory.equipValueToGet = item.equipBasePowerToGet;
    armory.unEquipValueToGet = item.unEquipBasePowerToGet;
    LevelUp(data, item, armory.equippedTier);
    // Taken after levelling, unlike activeItemValue above, so the multiplier includes a level
    // gained in this frame.
    armory.activeBoost = item.equipValue;
}

} // namespace

std::string_view ArmoryItemName(EquipmentSlot slot, int tier) {
    // Tiers count from 1 and the rows from 0. A tier outside the table makes at() throw.
    return itemNames.at(tier - 1)[slot];
}

void RunSlotItems(Data& data, EquipmentSlot slot) {
    ArmorySlot& armory = data.armory[slot];
    // The viewed item comes first: if it is also equipped, the equipped copies show its new level.
    if (IsItemTier(armory.viewedTier)) {
        RunViewedItem(data, armory);
    }
    if (IsItemTier(armory.equippedTier)) {
        RunEquippedItem(data, armory);
    }
    armory.toEquipDifference = armory.currentItemValue - armory.activeItemValue;

    // Summed anew on each run. The equipped item is included, so it adds its passive value on top
    // of its active one.
    armory.unActiveBoost = 0;
    for (const ArmoryItem& item : armory.items) {
        armory.unActiveBoost += item.unEquipValue;
    }
    // The 1 makes the sum a factor: an active boost of 0.5 and a passive one of 0.2 give 1.7.
    armory.totalBoost = armory.activeBoost + armory.unActiveBoost + 1;
}

} // namespace evermarch
