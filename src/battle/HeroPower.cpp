/*
 * Levels are added up over the hero and his gear, and the sum is multiplied by the prestige, stat
 * and rebirth factors. Relics count with their last four entries, trainings and pets with their
 * first four.
 */
#include "battle/HeroPower.h"

#include <span>

namespace evermarch {
namespace {

/// Of the relics, trainings and pets only four each count.
constexpr std::size_t counted = 4;

template <typename Family>
LargeNumber SumOfLevels(const Family& family) {
    using Level = decltype(family.begin()->level);
    // Whole-number levels are summed in 64 bits, so that many high ones do not overflow an int.
    std::conditional_t<std::is_integral_v<Level>, std::int64_t, Level> sum = 0;
    for (const auto& member : family) {
        sum += member.level;
    }
    return sum;
}

} // namespace

LargeNumber HeroPower(const Data& data) {
    LargeNumber levels = data.playerLevel;
    levels += SumOfLevels(data.statUpgrades);
    levels += SumOfLevels(std::span(data.relics.values).last<counted>());
    levels += SumOfLevels(data.totems);
    for (const ArmorySlot& slot : data.armory) {
        levels += SumOfLevels(slot.items);
    }
    levels += SumOfLevels(std::span(data.trainings).first<counted>());
    levels += SumOfLevels(std::span(data.pets).first<counted>());
    // 200 levels, one prestige, a stat factor of 1.5 and two rebirths make 200 * 2 * 1.5 * 3 =
    // 1800.
    return levels * (data.currentPrestigeCounter + 1) * data.playerStatsMult *
           (data.rebirthCount + 1.0);
}

} // namespace evermarch
