/*
 * Declares file operations that take paths relative to one folder and, apart from Exists, report
 * failure as an error code.
 */
#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <utility>

namespace evermarch {

/// The files of a real folder, which must exist: see `DataFolder`.
class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Exists(std::string_view path) override;
    std::error_code Read(std::string_view path, std::string& content) override;
    std::error_code CreateFolder(std::string_view path) override;
    // Empties an existing file before writing, so a failure midway leaves it incomplete. Reaching
    // the disk takes a separate Flush.
    std::error_code Write(std::string_view path, std::string_view content) override;
    std::error_code Flush(std::string_view path) override;
    // Replaces a file that already has the new name.
    std::error_code Rename(std::string_view from, std::string_view to) override;
    std::error_code Remove(std::string_view path) override;

private:
    std::filesystem::path folder_;
};

} // namespace evermarch
