#pragma once

#include "core/EasedBar.h"
#include "core/EquipmentData.h"
#include "platform/Scene.h"

namespace evermarch {

/// The texts and experience bars of one slot, in the armory and on the hero screen. They show the
/// panel copies, never the items themselves.
class ArmoryLabels {
public:
    ArmoryLabels(const SceneScope& objects, EquipmentSlot slot);

    void FillBars(const ArmorySlot& armory);
    /// A name stays as it was while there is no such item.
    void WriteNames(const ArmorySlot& armory) const;
    void WritePanels(const ArmorySlot& armory) const;
    void WriteSlotTotal(const ArmorySlot& armory) const;
    void WriteComparison(const ArmorySlot& armory) const;
    void WriteTabTotals(const ArmorySlot& armory) const;

private:
    /// The labels of one item, on every panel that shows it.
    struct ItemTexts {
        ItemTexts(const SceneScope& objects, std::initializer_list<std::string_view> panels);

        void Write(const ItemPanel& item) const;

        SceneGroup name;
        SceneGroup level;
        SceneGroup exp;
        SceneGroup expNext;
        SceneGroup equipValue;
        SceneGroup unEquipValue;
    };

    SceneScope objects_;
    EquipmentSlot slot_;
    std::string_view word_ = WordUnlessWeapon(slot_);

    ItemTexts equipped_{objects_, {Text("current", word_), Text("current", word_, "CharScreen")}};
    ItemTexts viewed_{objects_, {Text("toEquip", word_)}};
    SceneObject slotLevelText_;
    SceneObject equipToGetText_ = objects_(LowerWord(slot_), "CharScreenEquipToGetText");
    SceneObject unEquipToGetText_ = objects_(LowerWord(slot_), "CharScreenUnEquipToGetText");

    EasedBar equippedBar_{objects_, Text("current", word_, "ExpBarFill")};
    EasedBar viewedBar_{objects_, Text("toEquip", word_, "ExpBarFill")};
    EasedBar heroBar_{objects_, Text("current", word_, "CharScreenExpBarFill")};
    SceneObject secondHeroFill_ = objects_("current", word_, "CharScreenExpBarFill2");
    SceneObject secondHeroEased_ = objects_("current", word_, "CharScreenExpBarFillSmooth2");

    SceneObject slotTotalText_;
    SceneObject passiveTotalText_ = objects_("totalPassive", Word(slot_), "ValueText");
    SceneObject activeTotalText_ = objects_("totalActive", Word(slot_), "ValueText");

    SceneObject better_ = objects_("Positive", word_, "Text");
    SceneObject worse_ = objects_("Negative", word_, "Text");
    SceneObject betterText_ = objects_("toEquip", word_, "PositivText");
    SceneObject worseText_ = objects_("toEquip", word_, "NegativText");
};

} // namespace evermarch
