#pragma once

#include "core/Data.h"
#include "platform/Text.h"

#include <array>
#include <string_view>

namespace evermarch {

/// One of the market's permanent upgrades.
struct MarketLine {
    std::string_view action;
    /// The line in the names of its marker and of its button's label.
    std::string_view word;
    std::string_view valueLabel;
    /// In diamonds, and what each purchase adds to it.
    LargeNumber Data::*price;
    int priceStep;
    bool (*isCapped)(const Data&) = [](const Data&) { return false; };
    void (*step)(Data&);
    /// What the line gives now, and what the next purchase adds.
    Text (*value)(const Data&);
    Text (*gain)(const Data&);
};

inline constexpr int marketLineCount = 9;
inline constexpr int highestKillPowerLevel = 100;
inline constexpr int lowestCastleStage = 1;

extern const std::array<MarketLine, marketLineCount> marketLines;

} // namespace evermarch
