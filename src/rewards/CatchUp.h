#pragma once

#include "core/Data.h"

namespace evermarch {

/// Moves on all that runs while the game is closed. A countdown may end up below zero, which its
/// own step then clears.
void CatchUp(Data& data, double secondsAway);

} // namespace evermarch
