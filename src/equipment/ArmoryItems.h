#pragma once

#include "core/Data.h"

#include <string_view>

// What the armory's items do to the record, apart from any screen.

namespace evermarch {

/// As the armory spells it, for a tier from 1 to 10.
std::string_view ArmoryItemName(EquipmentSlot slot, int tier);

/// Copies the slot's viewed and equipped item for their panels and levels them up, then sums up
/// the multiplier of the slot's hero stat.
void RunSlotItems(Data& data, EquipmentSlot slot);

} // namespace evermarch
