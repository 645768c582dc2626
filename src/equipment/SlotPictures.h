#pragma once

#include "core/EquipmentData.h"
#include "platform/Scene.h"

namespace evermarch {

/// What one slot's item looks like on the hero: on the home view ("Home"), on the hero screen
/// ("Char") and in the armory ("Arm"). Armor and helmets have no pictures for the home view.
class SlotPictures {
public:
    struct Occasion {
        bool heroScreenOpen = false;
        bool helmetOn = false;
    };

    SlotPictures(const SceneScope& objects, EquipmentSlot slot);

    void ShowEmptySlot(bool empty) const { loincloths_.SetShown(empty); }
    /// Shows the worn transmog if there is one, and otherwise the equipped item.
    void Show(const ArmorySlot& armory, Occasion occasion) const;

private:
    EquipmentSlot slot_;
    SceneGroup home_;
    SceneGroup heroScreen_;
    SceneGroup armory_;
    /// `LendenSchurz`, which the hero wears while no armor is equipped.
    SceneGroup loincloths_;
    SceneGroup transmogMarks_;
    SceneGroup transmogIcons_;
};

} // namespace evermarch
