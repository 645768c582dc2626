/*
 * Writes one slot's numbers into its texts and bars without changing the slot's data. A label that
 * appears on several panels is gathered into one group, so a single call updates all of its
 * copies. Fractions are turned into percentages here, just before they are shown.
 */
#include "equipment/ArmoryLabels.h"

#include "core/Methods.h"
#include "equipment/ArmoryItems.h"

namespace evermarch {
namespace {

using Methods::Notate;

// Indexed by slot, so the entries must keep the order of EquipmentSlot. The strings are used to
// look up scene objects and must match their spelling there, irregular capitals included.
constexpr PerSlot<std::string_view> levelTexts{
    {"weaponLevelText", "shieldLevelText", "armorLevelText", "helmetLevelText"}};
constexpr PerSlot<std::string_view> totalTexts{
    {"totalArmoryDpsText", "totalArmoryDefText", "totalArmoryLPText", "totalArmoryLpsText"}};

// Values are stored as fractions: 0.25 is handed to Notate as 25.
Text Percent(LargeNumber fraction) {
    return Text(Notate(fraction * 100), "%");
}

// Looks up the same label under several panel prefixes. The equipped item has two panels, the
// viewed one has one.
SceneGroup OnEach(const SceneScope& objects, std::initializer_list<std::string_view> panels,
                  std::string_view label) {
    std::vector<SceneObject> labels;
    for (const std::string_view panel : panels) {
        labels.push_back(objects(panel, label));
    }
    return SceneGroup(std::move(labels));
}

} // namespace

ArmoryLabels::ItemTexts::ItemTexts(const SceneScope& objects,
                                   std::initializer_list<std::string_view> panels)
    : name(OnEach(objects, panels, "ItemNameText")),
      level(OnEach(objects, panels, "ItemLevelText")),
      exp(OnEach(objects, panels, "ExpBarCurrentText")),
      expNext(OnEach(objects, panels, "ExpBarNextText")),
      equipValue(OnEach(objects, panels, "EquipValueText")),
      unEquipValue(OnEach(objects, panels, "UnEquipValueText")) {}

void ArmoryLabels::ItemTexts::Write(const ItemPanel& item) const {
    level.SetText(item.level.ToText());
    exp.SetText(Notate(item.exp));
    expNext.SetText(Notate(item.expNext));
    equipValue.SetText(Percent(item.equipValue));
    unEquipValue.SetText(Percent(item.unEquipValue));
}

// The header's default initializers look objects up through objects_, slot_ and word_. Those three
// must stay declared ahead of the members that use them.
ArmoryLabels::ArmoryLabels(const SceneScope& objects, EquipmentSlot slot)
    : objects_(objects), slot_(slot), slotLevelText_(objects(levelTexts[slot])),
      slotTotalText_(objects(totalTexts[slot])) {}

void ArmoryLabels::FillBars(const ArmorySlot& armory) {
    const ItemPanel& equipped = armory.equippedPanel;
    equippedBar_.Set(equipped.exp, equipped.expNext);
    viewedBar_.Set(armory.viewedPanel.exp, armory.viewedPanel.expNext);
    heroBar_.Set(equipped.exp, equipped.expNext);
    // The hero bar is drawn on two sets of objects. Repeating the one bar spares a second EasedBar
    // with a state of its own.
    heroBar_.RepeatOn(secondHeroFill_, secondHeroEased_);
}

void ArmoryLabels::WriteNames(const ArmorySlot& armory) const {
    if (IsItemTier(armory.viewedTier)) {
        viewed_.name.SetText(ArmoryItemName(slot_, armory.viewedTier));
    }
    if (IsItemTier(armory.equippedTier)) {
        equipped_.name.SetText(ArmoryItemName(slot_, armory.equippedTier));
    }
}

void ArmoryLabels::WritePanels(const ArmorySlot& armory) const {
    // The slot's level is that of the equipped item, not of the viewed one.
    slotLevelText_.SetText(armory.equippedPanel.level.ToText());
    equipped_.Write(armory.equippedPanel);
    viewed_.Write(armory.viewedPanel);
    equipToGetText_.SetText("+", Percent(armory.equipValueToGet));
    unEquipToGetText_.SetText("+", Percent(armory.unEquipValueToGet));
}

void ArmoryLabels::WriteSlotTotal(const ArmorySlot& armory) const {
    // An empty weapon slot reads +0% even if its items give passive boosts. The other slots show
    // their total in that case too.
    if (slot_ == EquipmentSlot::Weapon && armory.equippedTier == 0) {
        slotTotalText_.SetText("+0%");
    } else {
        // Takes off the 1 that RunSlotItems added to make a factor, so 1.7 reads as a gain of 70%.
        slotTotalText_.SetText("+", Percent(armory.totalBoost - 1));
    }
}

void ArmoryLabels::WriteComparison(const ArmorySlot& armory) const {
    const LargeNumber difference = armory.toEquipDifference;
    if (difference > 0) {
        betterText_.SetText("+", Percent(difference));
    } else if (difference < 0) {
        // A negative difference brings its own minus sign, so no prefix is added. At exactly 0
        // neither text is written, and both marks below are hidden.
        worseText_.SetText(Percent(difference));
    }
    // With nothing equipped there is no item to compare with, so neither mark shows, whatever the
    // difference.
    better_.SetShown(armory.equippedTier != 0 && difference > 0);
    worse_.SetShown(armory.equippedTier != 0 && difference < 0);
}

void ArmoryLabels::WriteTabTotals(const ArmorySlot& armory) const {
    // Both totals read 0% while nothing is equipped, even if unActiveBoost is above 0.
    const bool empty = armory.equippedTier == 0;
    passiveTotalText_.SetText(empty ? Text("0%") : Percent(armory.unActiveBoost));
    activeTotalText_.SetText(empty ? Text("0%") : Percent(armory.activeItemValue));
}

} // namespace evermarch
