#include "core/SaveFile.h"

#include "core/Base64.h"
#include "core/Nrbf.h"
#include "core/NrbfReader.h"

#include <utility>

namespace evermarch {
namespace {

/// Only a folder that cannot be searched seems to hold this many.
constexpr int mostFilesSetAside = 10'000;

Data Decode(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        throw nrbf::FormatError("it is not Base64");
    }
    return nrbf::ReadData(*bytes);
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
    standing_ = Standing::toSetAside;
    if (const std::error_code error = MoveAside()) {
        log_.Error("Cannot set " + replacer_.Path() +
                   " aside, and nothing is saved until that works: " + error.message());
    }
}

bool SaveFile::FinishSettingAside() {
    return standing_ != Standing::toSetAside || !MoveAside();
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

std::error_code SaveFile::MoveAside() {
    const std::string& path = replacer_.Path();
    if (!files_.Exists(path)) {
        standing_ = Standing::writable;
        return {};
    }
    for (int number = 1; number <= mostFilesSetAside; ++number) {
        const std::string keptPath = path + ".kept-" + std::to_string(number);
        if (files_.Exists(keptPath)) {
            continue;
        }
        const std::error_code error = files_.Rename(path, keptPath);
        if (!error) {
            standing_ = Standing::writable;
            log_.Error((path + " did not load and is kept as ").append(keptPath));
        }
        return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace evermarch
