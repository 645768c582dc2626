/*
 * Creates the folder, opens it and locks it, in that order, and turns a failure at any step into
 * an exception that names the folder.
 */
#include "disk/DataFolder.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <sys/file.h>

namespace evermarch {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason) {
    throw std::runtime_error("Cannot use \"" + path.string() + "\" as the data folder: " + reason +
                             ".");
}

std::filesystem::path Created(std::filesystem::path path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Refuse(path, error.message());
    }
    return path;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path path)
    : path_(Created(std::move(path))), lock_(path_, O_RDONLY | O_DIRECTORY) {
    // A folder can be opened for reading without the right to create files in it, so that is asked
    // separately. If opening failed, access is not called and errno is still that of open.
    if (!lock_.IsOpen() || ::access(path_.c_str(), W_OK | X_OK) != 0) {
        Refuse(path_, LastError().message());
    }
    if (::flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0) {
        Refuse(path_, errno == EWOULDBLOCK ? "another copy of the game is already running on it"
                                           : LastError().message());
    }
}

} // namespace evermarch
