#pragma once

namespace evermarch {

struct Managers;

/// Attaches the effects by which a manager sets off one that lies above it.
void Wire(Managers& game);

} // namespace evermarch
