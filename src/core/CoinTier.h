#pragma once

#include "core/LargeNumber.h"

#include <array>

namespace evermarch {

/// Coins are shown as copper, silver, gold or platinum, each worth 10^15 of the one below. They
/// are granted, compared and spent as copper.
inline constexpr std::array<LargeNumber, 4> coinWorth{
    1, LargeNumber::FromParts(1, 15), LargeNumber::FromParts(1, 30), LargeNumber::FromParts(1, 45)};

/// From 0 for copper to 3 for platinum.
inline int CoinTierOf(LargeNumber coins) {
    int tier = static_cast<int>(coinWorth.size()) - 1;
    while (tier > 0 && coins < coinWorth[tier]) {
        --tier;
    }
    return tier;
}

/// The amount in the coin of its own tier.
inline LargeNumber InOwnTier(LargeNumber coins) {
    return coins / coinWorth[CoinTierOf(coins)];
}

} // namespace evermarch
