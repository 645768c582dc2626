#pragma once

#include "platform/Files.h"

#include <string>
#include <system_error>

namespace evermarch {

/// Moves what stands at `path`, whatever it is, by renaming it, so that it stays as it was: to
/// `path` followed by ".kept-" and the first free number, which `keptPath` is set to. Nothing of
/// the game writes over or removes such a name.
std::error_code MoveToAKeptName(Files& files, const std::string& path, std::string& keptPath);

} // namespace evermarch
