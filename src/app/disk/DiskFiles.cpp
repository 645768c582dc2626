#include "disk/DiskFiles.h"

#include "disk/Descriptor.h"

#include <array>
#include <cstdio>

#include <sys/stat.h>

namespace evermarch {
namespace {

constexpr std::size_t readChunk = 32 * 1024;
/// Hundreds of times the size of a save. A larger file is not worth running out of memory for.
constexpr std::size_t largestFile = 32 * 1024 * 1024;

} // namespace

bool DiskFiles::Exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::symlink_status(folder_ / path, error).type() !=
           std::filesystem::file_type::not_found;
}

std::error_code DiskFiles::Read(std::string_view path, std::string& content) {
    // Not blocking: a pipe in a file's place would wait for a writer for ever.
    const Descriptor file(folder_ / path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // There is no file in what is not a folder.
        return errno == ENOTDIR ? std::make_error_code(std::errc::no_such_file_or_directory)
                                : LastError();
    }
    struct stat kind {};
    if (::fstat(file.Number(), &kind) != 0) {
        return LastError();
    }
    // A folder fails below, as it always has. Nothing else but a file holds what is written.
    if (!S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode)) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    content.clear();
    std::array<char, readChunk> chunk;
    while (content.size() <= largestFile) {
        const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size());
        if (count == 0) {
            return {};
        }
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return std::make_error_code(std::errc::file_too_large);
}

std::error_code DiskFiles::CreateFolder(std::string_view path) {
    std::error_code error;
    const bool created = std::filesystem::create_directory(folder_ / path, error);
    return created ? Flush(FolderOf(path)) : error;
}

std::error_code DiskFiles::Write(std::string_view path, std::string_view content) {
    // Not blocking, and not through a link: what stands at the path must be a file.
    const Descriptor file(folder_ / path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW);
    if (!file.IsOpen()) {
        return LastError();
    }
    struct stat kind {};
    if (::fstat(file.Number(), &kind) != 0) {
        return LastError();
    }
    if (!S_ISREG(kind.st_mode)) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    while (!content.empty()) {
        const ssize_t count = ::write(file.Number(), content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code DiskFiles::Flush(std::string_view path) {
    const Descriptor file(folder_ / path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        return LastError();
    }
    // Some file systems cannot flush a folder at all, which must not stop every save.
    return ::fsync(file.Number()) == 0 || errno == EINVAL ? std::error_code() : LastError();
}

std::error_code DiskFiles::Rename(std::string_view from, std::string_view to) {
    std::error_code error;
    std::filesystem::rename(folder_ / from, folder_ / to, error);
    return error;
}

std::error_code DiskFiles::Remove(std::string_view path) {
    return std::remove((folder_ / path).c_str()) == 0 ? std::error_code() : LastError();
}

} // namespace evermarch
