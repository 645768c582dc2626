#pragma once

#include "core/EnumArray.h"

#include <string_view>

namespace evermarch {

/// The items of the heal slot are helmets.
enum class EquipmentSlot { Weapon, Shield, Armor, Heal };
template <>
inline constexpr std::size_t enumCount<EquipmentSlot> = 4;
inline constexpr auto allSlots = AllValues<EquipmentSlot>();

template <typename T>
using PerSlot = EnumArray<EquipmentSlot, T>;

/// The slot within the name of an object, an action or a stored field.
constexpr std::string_view Word(EquipmentSlot slot) {
    constexpr PerSlot<std::string_view> words{{"Weapon", "Shield", "Armor", "Heal"}};
    return words[slot];
}

/// The slot at the start of such a name.
constexpr std::string_view LowerWord(EquipmentSlot slot) {
    constexpr PerSlot<std::string_view> words{{"weapon", "shield", "armor", "heal"}};
    return words[slot];
}

/// For the names that leave the weapon unsaid: `InfoScreen` beside `ShieldInfoScreen`.
constexpr std::string_view WordUnlessWeapon(EquipmentSlot slot) {
    return slot == EquipmentSlot::Weapon ? std::string_view() : Word(slot);
}

} // namespace evermarch
