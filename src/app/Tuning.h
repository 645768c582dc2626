#pragma once

namespace evermarch {

/// Sets Qt and the heap up for a scene that comes and goes in screens. Call it before any window
/// exists.
void TuneRuntime();

} // namespace evermarch
