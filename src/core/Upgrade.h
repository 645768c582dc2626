#pragma once

#include "core/LargeNumber.h"

namespace evermarch {

/// Something bought level by level, at `baseCosts` times `baseCostsMults` to the power of `level`.
struct Upgrade {
    int level = 0;
    /// What a level gains. Some upgrades raise it with each purchase.
    LargeNumber basePower;
    LargeNumber baseCosts;
    LargeNumber baseCostsMults;

    bool operator==(const Upgrade&) const = default;
};

/// An upgrade that also stores a growth of its gain, which only the stat upgrades apply.
struct GrowingUpgrade : Upgrade {
    LargeNumber basePowerMults;

    bool operator==(const GrowingUpgrade&) const = default;
};

} // namespace evermarch
