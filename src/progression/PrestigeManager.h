#pragma once

#include "core/Data.h"

namespace evermarch {

/// Trades the current run for gems and the gem boost.
class PrestigeManager {
public:
    explicit PrestigeManager(Data& data) : data_(data) {}

    /// The multiplier that the prestiges since the last rebirth have earned.
    LargeNumber TotalGemBoost();

private:
    Data& data_;
};

} // namespace evermarch
