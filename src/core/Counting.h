#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace evermarch {

/// Adds to a stored counter and stops at the ends of its range, where a damaged record may stand.
inline void Raise(int& counter, int amount = 1) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

/// The same for a stored time. One that became infinite would keep the record from being saved.
inline void Raise(float& seconds, float amount) {
    using Limits = std::numeric_limits<float>;
    seconds = std::clamp(seconds + amount, Limits::lowest(), Limits::max());
}

} // namespace evermarch
