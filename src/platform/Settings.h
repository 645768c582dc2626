#pragma once

#include <string>

namespace evermarch {

/// What whoever ships the game may set. The player's own choices are fields of the record.
struct Settings {
    /// Without one, the game shows its own privacy page.
    std::string privacyPolicyAddress;
    /// The unit identifier of the rewarded ads, and the keyword that each request carries.
    std::string rewardedId = "evermarch-rewarded";
    std::string adKeyword = "idle-rpg";
};

} // namespace evermarch
