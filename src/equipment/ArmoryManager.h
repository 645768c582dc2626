#pragma once

#include "core/Data.h"
#include "equipment/ArmoryLabels.h"
#include "platform/Platform.h"

namespace evermarch {

/// The armory's forty items, its tabs and item panels, and the transmogs: looks that a slot wears
/// in place of its equipped item's.
///
/// Of the actions none asks whether a tier is unlocked: a locked tile cannot be pressed.
class ArmoryManager {
public:
    ArmoryManager(Data& data, Platform& platform);

    void ArmoryManagerRun();
    /// Levels the items and sums up their boosts, whether or not the armory is built.
    void ArmoryItemsRun();
    /// Writes what the item panels say, from the copies that `ArmoryItemsRun` made.
    void InfoScreenRun();

    /// Those of the armory and those of the hero screen.
    void HideItemPanels();
    /// Opens the tab "WeaponScreen", "ShieldScreen", "ArmorScreen" or "HealScreen".
    void NavigateArmoryScreen(std::string_view location);
    /// Views an item in the armory.
    void InfoScreen(EquipmentSlot slot, int tier);
    /// Views the equipped item on the hero screen.
    void ActiveInfoScreen(EquipmentSlot slot);

    /// Equips the viewed item.
    void Equip(EquipmentSlot slot);
    void SwitchAutoEquip();
    /// Wears the viewed look, which costs diamonds the first time.
    void Transmog(EquipmentSlot slot);
    void RemoveTransmog(EquipmentSlot slot);

private:
    struct Tab {
        Tab(const SceneScope& objects, EquipmentSlot slot);

        void SetOpen(bool open) const;

        ArmoryLabels labels;
        SceneObject screen;
        SceneObject buttonActive;
        SceneObject totalBox;
        SceneObject panel;
        SceneObject heroPanel;
        SceneObject heroBoostBox;
        /// Named `NoActiveItem`, but shown while there is one.
        SceneGroup hasItem;
        SceneGroup equippedMarks;
        SceneGroup viewedMarks;
        SceneObject viewedIsEquipped;
        SceneGroup viewedIsOther;

        SceneObject transmogLock;
        SceneObject transmogControl;
        SceneObject transmogWorn;
        SceneObject transmogApply;
        SceneObject transmogPrice;
    };

    void ShowSwitchesAndLocks() const;
    void MarkItems(EquipmentSlot slot) const;
    void ShowPanelControls(EquipmentSlot slot) const;
    void ShowTransmogPrice(EquipmentSlot slot) const;

    Data& data_;
    const FrameTime& time_;
    LargeNumber showNeedStageTime_;
    LargeNumber showChangedSkinTime_;

    SceneScope objects_;
    PerSlot<Tab> tabs_;
    SceneObject showNeedItemStage_ = objects_("showNeedItemStage");
    SceneObject changedSkinPopUp_ = objects_("ChangedSkinPopUp");
    SceneObject lockedAutoEquip_ = objects_("LockedAutoEquip");
    SceneObject autoEquipButton_ = objects_("AutoEquipButton");
    SceneObject autoEquipButtonOn_ = objects_("AutoEquipButtonON");
    SceneObject autoEquipButtonOff_ = objects_("AutoEquipButtonOFF");
    SceneObject transmogOn_ = objects_("TransmogOn");
};

} // namespace evermarch
