#pragma once

#include "core/Data.h"

namespace evermarch {

/// The score of all the levels that the hero has gathered. It is only shown.
LargeNumber HeroPower(const Data& data);

} // namespace evermarch
