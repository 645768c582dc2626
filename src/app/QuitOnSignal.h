#pragma once

namespace evermarch {

/// Turns Ctrl-C, a logout and a plain `kill` into an orderly quit, which saves the game.
void QuitOnSignal();

} // namespace evermarch
