#include "platform/FileReplacer.h"

#include <utility>

namespace evermarch {
namespace {

/// Only somebody who means it fills this many.
constexpr int mostDraftNames = 100;

} // namespace

FileReplacer::FileReplacer(Files& files, Log& log, std::string path)
    : files_(files), log_(log), path_(std::move(path)), draftPath_(path_ + ".tmp") {}

bool FileReplacer::Replace(std::string_view content) {
    const std::error_code error = ReplaceQuietly(content);
    if (error && !failing_) {
        log_.Error("Cannot write " + path_ + ": " + error.message());
    }
    failing_ = static_cast<bool>(error);
    return !failing_;
}

/// The drafts' names are this game's own, so whatever stands at one, left by a kill or by anybody
/// else, goes first: a draft is always a new file. What cannot go, a folder with something in it,
/// stays as it is, and the draft takes the next name.
void FileReplacer::ClearADraftPath() {
    for (int number = 0; number <= mostDraftNames; ++number) {
        draftPath_ = path_ + ".tmp";
        if (number > 0) {
            draftPath_ += "-" + std::to_string(number);
        }
        if (!files_.Exists(draftPath_) || !files_.Remove(draftPath_)) {
            return;
        }
    }
}

std::error_code FileReplacer::WriteDraft(std::string_view content) {
    if (files_.Exists(draftPath_)) {
        ClearADraftPath();
    }
    if (const std::error_code error = files_.Write(draftPath_, content)) {
        return error;
    }
    return files_.Flush(draftPath_);
}

std::error_code FileReplacer::ReplaceQuietly(std::string_view content) {
    const std::string_view folder = FolderOf(path_);
    if (const std::error_code error = files_.CreateFolder(folder)) {
        return error;
    }
    std::error_code error = WriteDraft(content);
    if (!error) {
        error = files_.Rename(draftPath_, path_);
    }
    if (error) {
        // A full disk wants the room back. If this fails too, the next draft takes its place.
        files_.Remove(draftPath_);
        return error;
    }
    return files_.Flush(folder);
}

} // namespace evermarch
