/*
 * Holds the pictures of one slot's item for each view of the hero and shows at most one per view.
 * Show settles on a single tier from the worn transmog, the equipped item and the helmet switch,
 * and then lets the open screen decide which views use it. Groups that a slot has no pictures for
 * stay empty, so Show makes the same calls for each slot.
 */
#include "equipment/SlotPictures.h"

namespace evermarch {
namespace {

/// The helmets are named as a part of the armor of their tier.
SceneGroup PicturesOn(std::string_view view, const SceneScope& objects, EquipmentSlot slot) {
    return slot == EquipmentSlot::Heal ? objects.Family(itemTierCount, "armor", Text("Helm", view))
                                       : objects.Family(itemTierCount, LowerWord(slot), view);
}

} // namespace

SlotPictures::SlotPictures(const SceneScope& objects, EquipmentSlot slot)
    : slot_(slot), heroScreen_(PicturesOn("Char", objects, slot)),
      armory_(PicturesOn("Arm", objects, slot)),
      transmogMarks_(objects.Group({Text("transmog", WordUnlessWeapon(slot), "IconChar"),
                                    Text("transmog", WordUnlessWeapon(slot), "IconArm")})),
      transmogIcons_(objects.Family(itemTierCount, Text("transmogIcon", Word(slot)))) {
    if (slot == EquipmentSlot::Weapon || slot == EquipmentSlot::Shield) {
        home_ = PicturesOn("Home", objects, slot);
    }
    if (slot == EquipmentSlot::Armor) {
        loincloths_ = objects.Group({"LendenSchurzChar", "LendenSchurzArm"});
    }
}

void SlotPictures::Show(const ArmorySlot& armory, Occasion occasion) const {
    const bool helmet = slot_ == EquipmentSlot::Heal;
    int tier = armory.activeTransmog > 0 ? armory.activeTransmog : armory.equippedTier;
    // Comes after the transmog choice, so that switching the helmet off hides a helmet's transmog
    // too.
    if (helmet && !occasion.helmetOn) {
        tier = 0;
    }
    home_.ShowOnly(occasion.heroScreenOpen ? 0 : tier);
    // Helmets have no home picture, so theirs for the hero screen stays on in both views.
    heroScreen_.ShowOnly(occasion.heroScreenOpen || helmet ? tier : 0);
    armory_.ShowOnly(tier);

    transmogMarks_.SetShown(armory.HoldsTransmog());
    transmogIcons_.ShowOnly(armory.activeTransmog);
}

} // namespace evermarch
