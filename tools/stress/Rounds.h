#pragma once

#include "Monkey.h"

#include <array>
#include <stdexcept>

namespace evermarch {

// A round begins with a new game, and throws when it finds a fault.

/// A thousand random steps from a prepared record. After each, no balance is negative and the
/// save loads; now and then the fight must show that it moves.
void PlayAtRandom(Monkey& monkey);

/// Damages a save, in its values or in its bytes, and plays on whatever the game makes of it.
void PlayDamagedSave(Monkey& monkey);

/// Launches the real program on one data folder and kills it, four times. It must come back, and
/// lose no save but the one that it was writing.
void KillTheGame(Monkey& monkey);

inline void Require(bool holds, std::string_view otherwise) {
    if (!holds) {
        throw std::runtime_error(std::string(otherwise));
    }
}

inline void LoadAnyRecord(Monkey& monkey) {
    monkey.Do(Text("record ", monkey.AnyOf(std::array{"early", "middle", "late"})));
}

/// Within the data folder.
inline std::string SavePath(std::string_view folder = SaveSystem::savePath) {
    return std::string(folder).append(Controller::dataFileName).append(SaveSystem::fileType);
}

} // namespace evermarch
