#pragma once

#include "core/Data.h"

// What all the boosts add up to. The fight and the header read the same products.

namespace evermarch {

LargeNumber DamagePerSecond(const Data& data, LargeNumber gemBoost);
LargeNumber HealPerSecond(const Data& data, LargeNumber gemBoost);
/// The gem boost is no factor of these two: it went into each level as that was bought.
LargeNumber TotalDefence(const Data& data);
LargeNumber MaximumHealth(const Data& data);

/// What a normal enemy of the current stage pays.
LargeNumber CoinsPerKill(const Data& data);
LargeNumber ExpPerKill(const Data& data);
/// What a kill at that stage pays when it is only counted, not fought: no pet or timed boost helps.
LargeNumber IdleCoinsPerKill(const Data& data, int stage);
LargeNumber IdleExpPerKill(const Data& data, int stage);

} // namespace evermarch
