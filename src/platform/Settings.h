#pragma once

#include <string>

namespace evermarch {

/// What whoever ships the game may set. The player's own choices are fields of the record.
struct Settings {
    /// Without one, the game shows its own privacy page.
    std::string privacyPolicyAddress;
};

} // namespace evermarch
