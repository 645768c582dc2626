#pragma once

#include "core/Bobbing.h"
#include "core/Data.h"
#include "equipment/SlotPictures.h"
#include "platform/Platform.h"

namespace evermarch {

class Navigation;

/// Unlocks an item tier every hundred stages, and shows what the hero has equipped.
class EquipmentManager {
public:
    EquipmentManager(Data& data, Platform& platform, const Navigation& navigation);

    void EquipmentManagerRun();
    /// Frames each of the slot's items in the colour of its level.
    void SlotBackground(EquipmentSlot slot);
    /// Unlocks the slot's tiers, then names and draws its item.
    void SlotManager(EquipmentSlot slot);

    void HelmetOn() { data_.helmetOn = 1; }
    void HelmetOff() { data_.helmetOn = 0; }

private:
    struct SlotObjects {
        SlotObjects(const SceneScope& objects, EquipmentSlot slot);

        /// Each frame is a group of six colours. The equipped item stands in three places.
        std::array<SceneGroup, 3> equippedFrames;
        std::array<SceneGroup, itemTierCount> tileFrames;

        /// The weapon has none.
        SceneGroup nameObject;
        SceneGroup nameTexts;
        SceneGroup icons;
        SceneGroup armoryIcons;
        SlotPictures pictures;

        SceneObject nextTierText;
        SceneObject nextTierPanel;
        SceneObject haveNewItem;
        SceneGroup tiles;
        SceneGroup lockTiles;
        SceneGroup hasItemMarkers;
    };

    void UnlockTiers(EquipmentSlot slot);
    void ShowEquippedItem(EquipmentSlot slot);

    Data& data_;
    const FrameTime& time_;
    const Navigation& navigation_;

    SceneScope objects_;
    PerSlot<SlotObjects> slots_;
    Bobbing homeBobbing_;
    SceneObject helmetSwitchOn_ = objects_("HelmetSwitchOn");
    /// `HandSchatten`: the shadow of the hand that holds the shield.
    SceneObject handSchattenHome_ = objects_("HandSchattenHome");
};

} // namespace evermarch
