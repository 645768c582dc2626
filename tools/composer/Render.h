#pragma once

#include "composer/Score.h"

#include <cstdint>
#include <vector>

namespace evermarch {

/// Plays the score as one round of an endless loop, in mono at `Music::sampleRate`: what rings on
/// past the end sounds at the beginning, so that the seam is a place like any other.
std::vector<std::int16_t> Render(const Score& score);

} // namespace evermarch
