/*
 * Lists the stored fields of the hero's equipment: the stat upgrades with their smith lines, the
 * armory's panels and items, and the transmogs. Small helpers describe one slot or one item, and
 * the sections loop over slots and tiers to call them in stored order. A prestige sets back only
 * the levels, powers and costs of the stat upgrades and the smith timers; the armory stays until a
 * rebirth, and the transmogged marks until a new game.
 */
#include "core/FieldTable.h"

namespace evermarch {

// clang-format off

namespace {

// Holds the start values in which the slots differ; those they share, such as the cost of 10,
// stand in `DescribeStatUpgrade`.
struct SlotRow {
    int level;
    double basePower;
    double basePowerMults;
    /// The slot's hero stat, within stored names.
    std::string_view stat;
};

// Entries belong to the slots by position. One slot starts at level 1, the others at 0.
constexpr PerSlot<SlotRow> slotRows{{{
    {1, 1,   1.01,  "Dps"},
    {0, 0.5, 1.005, "Def"},
    {0, 5,   1.01,  "LP"},
    {0, 1,   1.01,  "Lps"},
}}};

void DescribeStatUpgrade(FieldTable& table, EquipmentSlot slot, const StatUpgrade& upgrade) {
    const SlotRow& row = slotRows[slot];
    const Text name(LowerWord(slot), "Upgrade");
    table.PerRun(Text(name, "Level"),          upgrade.level,          row.level);
    table.PerRun(Text(name, "BasePower"),      upgrade.basePower,      row.basePower);
    table.PerRun(Text(name, "BaseCosts"),      upgrade.baseCosts,      10);
    table.PerRun(Text(name, "BasePowerMults"), upgrade.basePowerMults, row.basePowerMults);
    table.PerRun(Text(name, "BaseCostsMults"), upgrade.baseCostsMults, 1.07);
}

// A smith line outlasts a prestige, but its timer starts again at 0 with one.
void DescribeSmithLine(FieldTable& table, EquipmentSlot slot, const SmithLine& line) {
    const Text name(LowerWord(slot), "AutoUpgrade");
    table.PerRebirth(Text(name, "Level"),          line.level,          0); // Computed.
    table.PerRebirth(Text(name, "BaseTimeBuy"),    line.baseTimeBuy,    0.5);
    table.PerRebirth(Text(name, "BaseTime"),       line.baseTime,       30);
    table.PerRebirth(Text(name, "BaseCosts"),      line.baseCosts,      100);
    table.PerRebirth(Text(name, "BaseCostsMults"), line.baseCostsMults, 2);
    table.PerRun(Text(name, "Timer"),              line.timer,          0);
}

void DescribePanel(FieldTable& table, ResetScope scope, const Text& name, const ItemPanel& panel) {
    table.Add(scope, Text(name, "ItemLevel"),    panel.level,        1);
    table.Add(scope, Text(name, "ItemExp"),      panel.exp,          0);
    table.Add(scope, Text(name, "ItemExpNext"),  panel.expNext,      0);
    table.Add(scope, Text(name, "EquipValue"),   panel.equipValue,   0);
    table.Add(scope, Text(name, "UnEquipValue"), panel.unEquipValue, 0);
}

void DescribePanels(FieldTable& table, EquipmentSlot slot, const ArmorySlot& armory) {
    const std::string_view word = WordUnlessWeapon(slot);
    DescribePanel(table, ResetScope::Both, Text("current", word), armory.equippedPanel);
    table.PerRebirth(Text("current", word, "EquipValueToGet"),   armory.equipValueToGet,   0);
    table.PerRebirth(Text("current", word, "UnEquipValueToGet"), armory.unEquipValueToGet, 0);
    // Only the weapon's viewed panel is reset. For the other slots the scope `None` also makes
    // `Add` drop the start values, so their stored level is described as 0 and not 1.
    const ResetScope viewed = slot == EquipmentSlot::Weapon ? ResetScope::Both : ResetScope::None;
    DescribePanel(table, viewed, Text("toEquip", word), armory.viewedPanel);
    table.Kept(Text("toEquip", word, "Difference"), armory.toEquipDifference);
    table.Kept(Text("active", word, "ItemValue"),   armory.activeItemValue);
    table.Kept(Text("current", word, "ItemValue"),  armory.currentItemValue);
}

void DescribeItem(FieldTable& table, EquipmentSlot slot, int tier, const ArmoryItem& item) {
    const Text name(LowerWord(slot), tier);
    // Doubles with the tier, which counts from 1: tier 4 gives 8, so an equip power of 0.08 and
    // 800 experience to the next level. The unequipped power stays 0.01 in every tier. With a
    // 32-bit `int`, `100 * scale` overflows from tier 26 on.
    const int scale = 1 << (tier - 1);
    table.PerRebirth(Text(name, "UnEquipBasePower"),      item.unEquipBasePower,      0.01);
    table.PerRebirth(Text(name, "EquipBasePower"),        item.equipBasePower,        0.01 * scale);
    table.PerRebirth(Text(name, "UnEquipBasePowerToGet"), item.unEquipBasePowerToGet, 0.01);
    table.PerRebirth(Text(name, "EquipBasePowerToGet"),   item.equipBasePowerToGet,   0.01 * scale);
    table.PerRebirth(Text(name, "Level"),                 item.level,                 0);
    table.PerRebirth(Text(name, "Exp"),                   item.exp,                   0);
    table.PerRebirth(Text(name, "ExpNext"),               item.expNext,               100 * scale);
    table.PerRebirth(Text(name, "EquipValue"),            item.equipValue,            0);
    table.PerRebirth(Text(name, "UnEquipValue"),          item.unEquipValue,          0);
}

} // namespace

void DescribeStatUpgrades(FieldTable& table, const Data& data) {
    table.PerRebirth("bigButtonWaitTime", data.bigButtonWaitTime, 0);
    // A slot's upgrade rows and smith rows come together, while the switches of all slots follow
    // as a group, so they need a loop of their own.
    for (const EquipmentSlot slot : allSlots) {
        DescribeStatUpgrade(table, slot, data.statUpgrades[slot]);
        DescribeSmithLine(table, slot, data.smithLines[slot]);
    }
    for (const EquipmentSlot slot : allSlots) {
        table.PerRebirth(Text("auto", slotRows[slot].stat, "Switch"),
                         data.smithLines[slot].switchedOn, true);
    }
}

// `levelMax` is a member of the stat upgrade but has its row here, later in the stored order. It
// lasts through a prestige, which sends the level itself back.
void DescribeTierUnlocks(FieldTable& table, const Data& data) {
    for (const EquipmentSlot slot : allSlots) {
        table.PerRebirth(Text(LowerWord(slot), "UpgradeLevelMax"),
                         data.statUpgrades[slot].levelMax, 0);
    }
    for (const EquipmentSlot slot : allSlots) {
        table.PerRebirth(Text("next", Word(slot)), data.armory[slot].nextTierStage, 0);
    }
}

void DescribeArmorySlots(FieldTable& table, const Data& data) {
    for (const EquipmentSlot slot : allSlots) {
        table.PerRebirth(Text("totalArmory", slotRows[slot].stat, "Boost"),
                         data.armory[slot].totalBoost, 1);
    }
    table.PerRebirth("expNextMultiplier", data.expNextMultiplier, 2);
    for (const EquipmentSlot slot : allSlots) {
        const ArmorySlot& armory = data.armory[slot];
        table.PerRebirth(Text(LowerWord(slot), "ActiveBoost"),   armory.activeBoost,   0);
        table.PerRebirth(Text(LowerWord(slot), "UnActiveBoost"), armory.unActiveBoost, 0);
    }
    for (const EquipmentSlot slot : allSlots) {
        // The stored `current` name holds the tier being viewed and `active` the one equipped,
        // unlike the panels, where `current` is the equipped one. Item tiers count from 1, so the
        // start value 0 names no item.
        table.PerRebirth(Text("current", Word(slot)), data.armory[slot].viewedTier,   0);
        table.PerRebirth(Text("active", Word(slot)),  data.armory[slot].equippedTier, 0);
    }
}

void DescribeTransmogs(FieldTable& table, const Data& data) {
    table.PerRebirth("TransmogOn", data.TransmogOn, 1);
    for (const EquipmentSlot slot : allSlots) {
        const ArmorySlot& armory = data.armory[slot];
        table.PerRebirth(Text("currentTransmog", Word(slot)), armory.currentTransmog, 0);
        table.PerRebirth(Text("activeTransmog", Word(slot)),  armory.activeTransmog,  0);
        table.PerRebirth(Text("saveTransmog", Word(slot)),    armory.saveTransmog,    0);
    }
    // The marks per item last through a rebirth, while the transmog choices above go back to 0.
    for (const EquipmentSlot slot : allSlots) {
        for (int tier = 1; tier <= itemTierCount; ++tier) {
            table.PerGame(Text("transmogged", Word(slot), tier),
                          data.armory[slot].Item(tier).transmogged, 0);
        }
    }
}

void DescribeArmoryItems(FieldTable& table, const Data& data) {
    // Panels of all slots come before the first item in the stored order, so the two loops cannot
    // be joined.
    for (const EquipmentSlot slot : allSlots) {
        DescribePanels(table, slot, data.armory[slot]);
    }
    for (const EquipmentSlot slot : allSlots) {
        for (int tier = 1; tier <= itemTierCount; ++tier) {
            DescribeItem(table, slot, tier, data.armory[slot].Item(tier));
        }
    }
}

// clang-format on

} // namespace evermarch
