#pragma once

#include "platform/Scene.h"

#include <cstdint>
#include <random>

namespace evermarch {

/// The game's only source of chance. A seed gives the same draws with every standard library,
/// which is why the library's distributions are not used.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From `lowest` up to, not including, `limit`.
    int Range(int lowest, int limit);
    /// Both ends included.
    float Range(float lowest, float highest);
    Vector3 InsideUnitSphere();

private:
    std::mt19937_64 engine_;
};

} // namespace evermarch
