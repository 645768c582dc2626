#include "game/Wiring.h"

#include "game/Managers.h"

namespace evermarch {

void Wire([[maybe_unused]] Managers& game) {}

} // namespace evermarch
