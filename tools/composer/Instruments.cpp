#include "composer/Instruments.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace evermarch {
namespace {

// The bass is rich in overtones, as a phone's speaker cannot play its fundamental.
// clang-format off
constexpr std::array<Instrument, 5> instruments{{
    // name     loud   harmonics                            attack decay release vibrato breath
    {"flute",   0.50, {1, 0.28, 0.11, 0.03, 0.01, 0},       0.09,  0.15, 0.16,   0.0040, 0.25},
    {"harp",    0.36, {1, 0.45, 0.22, 0.10, 0.05, 0.02},    0.006, 2.2,  1.0,    0,      0},
    {"bass",    0.42, {1, 0.60, 0.30, 0.14, 0.06, 0.02},    0.02,  0.7,  0.25,   0,      0},
    {"strings", 0.08, {1, 0.42, 0.24, 0.12, 0.06, 0.03},    0.7,   0,    0.6,    0.0020, 0.10},
    {"bells",   0.55, {1, 0.10, 0,    0.16, 0,    0.03},    0.004, 1.7,  1.2,    0,      0},
}};
// clang-format on

} // namespace

const Instrument& InstrumentNamed(std::string_view name) {
    const auto* found = std::ranges::find(instruments, name, &Instrument::name);
    if (found == instruments.end()) {
        throw std::runtime_error("'" + std::string(name) + "' is no instrument");
    }
    return *found;
}

} // namespace evermarch
