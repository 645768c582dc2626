/*
 * Reads and writes one save file, and tracks in `standing_` whether it may be written over.
 * Loading turns the text from Base64 into bytes and those into a record; a FormatError on the way
 * is logged and becomes an empty result. A file marked to be moved or copied stays closed to
 * writing until that has worked, and each call of `FinishSettingAside` tries again.
 */
#include "core/SaveFile.h"

#include "core/Base64.h"
#include "core/Nrbf.h"
#include "core/NrbfReader.h"
#include "platform/KeptName.h"

#include <utility>

namespace evermarch {
namespace {

/// Copies of a file that only had less play hold nothing that the newer one lacks, unless the
/// player's own hand is in it, so a few are enough.
constexpr int copiesKept = 3;
/// Ten times the longest save, whoever wrote it. Decoding more is not worth the memory.
constexpr std::size_t longestText = 1 << 20;

// An overlong text and bad Base64 throw the type that `Load` catches, so both end as a logged
// failure to load.
Data Decode(std::string_view text) {
    if (text.size() > longestText) {
        throw nrbf::FormatError("it is far longer than a save");
    }
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        throw nrbf::FormatError("it is not Base64");
    }
    return nrbf::ReadSave(*bytes);
}

} // namespace

SaveFile::SaveFile(Files& files, Log& log, std::string path)
    : files_(files), log_(log), replacer_(files, log, std::move(path)) {}

std::optional<Data> SaveFile::Load() {
    const std::optional<std::string> text = ReadText();
    if (!text) {
        return std::nullopt;
    }
    try {
        return Decode(*text);
    } catch (const nrbf::FormatError& error) {
        // The standing is still writable here, so a caller that wants to keep the damaged file
        // must have it set aside before the next write.
        log_.Error("Cannot load " + replacer_.Path() + ": " + error.what());
        return std::nullopt;
    }
}

void SaveFile::SetAside() {
    SetAsideBeforeWriting();
    TryToSetAside();
}

void SaveFile::SetAsideBeforeWriting() {
    // Asked before `standing_` changes, because `IsUnreadable` reads it.
    why_ = IsUnreadable() ? "cannot be read" : "did not load";
    standing_ = Standing::toSetAside;
}

void SaveFile::KeepACopyBeforeWriting(std::string why) {
    standing_ = Standing::toCopy;
    why_ = std::move(why);
}

// True at once when nothing is pending. That includes an unreadable file, which `MayWrite` still
// holds back.
bool SaveFile::FinishSettingAside() {
    return (standing_ != Standing::toSetAside && standing_ != Standing::toCopy) || TryToSetAside();
}

bool SaveFile::MayWrite() {
    if (standing_ == Standing::unseen) {
        // Read for the standing alone; the text is dropped.
        ReadText();
    }
    return standing_ == Standing::writable;
}

std::optional<std::string> SaveFile::ReadText() {
    std::string text;
    const std::error_code error = files_.Read(replacer_.Path(), text);
    // A missing file counts as writable, and so does one that fails to read but no longer exists
    // when asked.
    const bool unreadable = error && !IsMissing(error) && files_.Exists(replacer_.Path());
    standing_ = unreadable ? Standing::unreadable : Standing::writable;
    if (unreadable) {
        log_.Error("Cannot read " + replacer_.Path() +
                   ", so it will not be saved over: " + error.message());
    }
    return error ? std::nullopt : std::optional(std::move(text));
}

/// Of a run of failures only the first is logged.
bool SaveFile::TryToSetAside() {
    std::error_code error;
    // With no file at the path there is nothing to keep, so `error` stays empty and writing opens
    // at once.
    if (files_.Exists(Path())) {
        error = standing_ == Standing::toCopy ? KeepACopy() : MoveAside();
    }
    if (error && !failedToSetAside_) {
        log_.Error("Cannot set " + Path() +
                   " aside, and it is not written until that works: " + error.message());
    }
    // Success clears the flag, so a later run of failures is logged afresh.
    failedToSetAside_ = static_cast<bool>(error);
    if (!error) {
        standing_ = Standing::writable;
    }
    return !error;
}

std::error_code SaveFile::MoveAside() {
    std::string keptPath;
    const std::error_code error = MoveToAKeptName(files_, Path(), keptPath);
    LogKept(error, keptPath);
    return error;
}

/// The newest copy takes the first name, and the oldest of those before it gives way.
std::error_code SaveFile::KeepACopy() {
    const auto copyPath = [this](int number) {
        return Path() + ".older-" + std::to_string(number);
    };
    // Works from the back so that no copy is overwritten before it has moved on: 2 becomes 3, then
    // 1 becomes 2. A missing number is passed over.
    for (int number = copiesKept; number > 1; --number) {
        if (files_.Exists(copyPath(number - 1))) {
            if (const std::error_code error =
                    files_.Rename(copyPath(number - 1), copyPath(number))) {
                return error;
            }
        }
    }
    std::string text;
    std::error_code error = files_.Read(Path(), text);
    if (!error) {
        // The file is copied and not renamed, so it stays in place until the next save replaces
        // it.
        error = FileReplacer(files_, log_, copyPath(1)).ReplaceQuietly(text);
    }
    LogKept(error, copyPath(1));
    return error;
}

void SaveFile::LogKept(std::error_code error, const std::string& keptPath) {
    if (!error) {
        log_.Error(Path() + " " + why_ + " and is kept as " + keptPath);
    }
}

} // namespace evermarch
