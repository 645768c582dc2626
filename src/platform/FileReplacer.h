#pragma once

#include "platform/Files.h"
#include "platform/Log.h"

#include <string>
#include <string_view>

namespace evermarch {

/// Writes one file again and again so that, whenever the app is killed or the disk gives up, the
/// file holds either all of its old content or all of the new.
class FileReplacer {
public:
    FileReplacer(Files& files, Log& log, std::string path);

    /// Creates the file's folder if need be. Of a run of failures only the first is logged.
    bool Replace(std::string_view content);
    /// The same, but the caller tells of a failure.
    std::error_code ReplaceQuietly(std::string_view content);

    const std::string& Path() const { return path_; }

private:
    void ClearADraftPath();
    std::error_code WriteDraft(std::string_view content);

    Files& files_;
    Log& log_;
    std::string path_;
    std::string draftPath_;
    bool failing_ = false;
};

} // namespace evermarch
