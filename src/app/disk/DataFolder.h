#pragma once

#include "disk/Descriptor.h"

#include <filesystem>

namespace evermarch {

/// This game's claim on the folder of its saves and preferences, so that a second copy cannot
/// overwrite them. The claim ends with this object or with the process, however that ends.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `std::runtime_error`, with a message for the user,
    /// when the folder cannot be used or another copy of the game has it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    /// The lock is on the folder itself: there is no lock file to go stale or to be deleted.
    Descriptor lock_;
};

} // namespace evermarch
