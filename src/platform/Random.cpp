/*
 * Turns raw engine draws into ranges by plain arithmetic. The other two methods build on the
 * integer `Range`, so a change there alters what a seed gives in all three.
 */
#include "platform/Random.h"

namespace evermarch {

int Random::Range(int lowest, int limit) {
    // An empty range uses up no draw.
    if (limit <= lowest) {
        return lowest;
    }
    // Widened first, since the difference of two ints may not fit an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - lowest);
    return static_cast<int>(lowest + static_cast<std::int64_t>(engine_() % count));
}

float Random::Range(float lowest, float highest) {
    constexpr int steps = 1 << 24; // All that a float can tell apart.
    return lowest + (highest - lowest) * (static_cast<float>(Range(0, steps + 1)) / steps);
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        // Corners of the cube are drawn again, which keeps the points even but makes the number of
        // draws vary.
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) {
            return point;
        }
    }
}

} // namespace evermarch
