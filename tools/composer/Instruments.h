#pragma once

#include <array>
#include <string_view>

namespace evermarch {

/// A voice that is a sum of harmonics. Times are in seconds.
struct Instrument {
    std::string_view name;
    double loudness;
    /// The strength of the fundamental and of its overtones.
    std::array<double, 6> harmonics;
    double attack;
    /// How fast the fundamental dies away, per second. Each overtone dies faster than the last.
    double decay;
    /// How long it sounds on after the note's end.
    double release;
    /// As a share of the pitch.
    double vibrato;
    /// The noise of air around the pitch.
    double breath;
};

/// Throws for a name that none has.
const Instrument& InstrumentNamed(std::string_view name);

} // namespace evermarch
