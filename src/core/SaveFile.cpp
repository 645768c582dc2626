#include "core/SaveFile.h"

#include "core/Base64.h"
#include "core/Nrbf.h"
#include "core/NrbfReader.h"

#include <utility>

namespace evermarch {
namespace {

/// Only a folder that cannot be searched seems to hold this many.
constexpr int mostFilesSetAside = 10'000;
/// Ten times the longest save, whoever wrote it. Decoding more is not worth the memory.
constexpr std::size_t longestText = 1 << 20;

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
        log_.Error("Cannot load " + replacer_.Path() + ": " + error.what());
        return std::nullopt;
    }
}

void SaveFile::SetAside() {
    SetAsideBeforeWriting();
    TryToSetAside();
}

void SaveFile::SetAsideBeforeWriting() {
    standing_ = Standing::toSetAside;
    why_ = "did not load";
}

void SaveFile::KeepACopyBeforeWriting(std::string why) {
    standing_ = Standing::toCopy;
    why_ = std::move(why);
}

bool SaveFile::FinishSettingAside() {
    return (standing_ != Standing::toSetAside && standing_ != Standing::toCopy) || TryToSetAside();
}

bool SaveFile::MayWrite() {
    if (standing_ == Standing::unseen) {
        ReadText();
    }
    return standing_ == Standing::writable;
}

std::optional<std::string> SaveFile::ReadText() {
    std::string text;
    const std::error_code error = files_.Read(replacer_.Path(), text);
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
    const std::string& path = Path();
    std::error_code error;
    if (files_.Exists(path)) {
        error = std::make_error_code(std::errc::file_exists);
        for (int number = 1; number <= mostFilesSetAside; ++number) {
            const std::string keptPath = path + ".kept-" + std::to_string(number);
            if (!files_.Exists(keptPath)) {
                error = Keep(keptPath);
                break;
            }
        }
    }
    if (error && !failedToSetAside_) {
        log_.Error("Cannot set " + path +
                   " aside, and it is not written until that works: " + error.message());
    }
    failedToSetAside_ = static_cast<bool>(error);
    if (!error) {
        standing_ = Standing::writable;
    }
    return !error;
}

std::error_code SaveFile::Keep(const std::string& keptPath) {
    std::error_code error;
    if (standing_ == Standing::toCopy) {
        std::string text;
        error = files_.Read(Path(), text);
        if (!error) {
            error = FileReplacer(files_, log_, keptPath).ReplaceQuietly(text);
        }
    } else {
        error = files_.Rename(Path(), keptPath);
    }
    if (!error) {
        log_.Error(Path() + " " + why_ + " and is kept as " + keptPath);
    }
    return error;
}

} // namespace evermarch
