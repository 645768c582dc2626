#include "platform/KeptName.h"

namespace evermarch {
namespace {

/// Only a folder that cannot be searched seems to hold this many.
constexpr int mostFilesKept = 10'000;

} // namespace

std::error_code MoveToAKeptName(Files& files, const std::string& path, std::string& keptPath) {
    for (int number = 1; number <= mostFilesKept; ++number) {
        keptPath = path + ".kept-" + std::to_string(number);
        if (!files.Exists(keptPath)) {
            return files.Rename(path, keptPath);
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace evermarch
