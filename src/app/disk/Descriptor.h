#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace evermarch {

/// What went wrong in the system call that has just failed.
inline std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder, which no child process inherits. If it did not open, ask `LastError`.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, newFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(number_);
        }
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    static constexpr mode_t newFileMode = 0644;

    int number_;
};

} // namespace evermarch
