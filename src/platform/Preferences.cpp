#include "platform/Preferences.h"

#include "platform/KeptName.h"

#include <algorithm>

namespace evermarch {
namespace {

/// A disk that failed is left alone for about two seconds of frames, unless a value changes.
constexpr int savesSkippedAfterFailure = 120;

/// The letters that mean something in the file, and what stands for each after a backslash.
constexpr std::string_view specialLetters = "\\\n=";
constexpr std::string_view escapeLetters = "\\ne";

void AppendEscaped(std::string& content, std::string_view text) {
    for (const char letter : text) {
        const std::size_t special = specialLetters.find(letter);
        if (special == std::string_view::npos) {
            content += letter;
        } else {
            content += '\\';
            content += escapeLetters[special];
        }
    }
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const bool escapes = escaped[at] == '\\' && at + 1 < escaped.size();
        const std::size_t special =
            escapes ? escapeLetters.find(escaped[at + 1]) : std::string_view::npos;
        if (special == std::string_view::npos) {
            text += escaped[at];
        } else {
            text += specialLetters[special];
            ++at;
        }
    }
    return text;
}

} // namespace

/// A file that cannot be read may still hold the names, so it is moved aside as it is, as a save
/// would be, and the next save writes a new one in its place.
Preferences::Preferences(Files& files, Log& log) : file_(files, log, std::string(fileName)) {
    const std::error_code error = files.Read(fileName, content_);
    if (!error) {
        Parse(content_);
        return;
    }
    if (IsMissing(error)) {
        return;
    }
    std::string keptPath;
    const std::error_code kept = MoveToAKeptName(files, file_.Path(), keptPath);
    unreadable_ = static_cast<bool>(kept);
    const std::string cannotRead = "Cannot read " + file_.Path() + " (" + error.message() + ")";
    log.Error(unreadable_
                  ? cannotRead + ", nor set it aside, so it is left as it is: " + kept.message()
                  : cannotRead + ", so it is kept as " + keptPath);
}

std::string_view Preferences::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string_view() : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, value);
        NoteChange();
    } else if (found->second != value) {
        found->second = value;
        NoteChange();
    }
}

void Preferences::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        NoteChange();
    }
}

void Preferences::Save() {
    if (!unsaved_ || unreadable_) {
        return;
    }
    if (savesToSkip_ > 0) {
        --savesToSkip_;
        return;
    }
    content_.clear();
    for (const auto& [key, value] : values_) {
        AppendEscaped(content_, key);
        content_ += '=';
        AppendEscaped(content_, value);
        content_ += '\n';
    }
    unsaved_ = !file_.Replace(content_);
    savesToSkip_ = unsaved_ ? savesSkippedAfterFailure : 0;
}

void Preferences::Parse(std::string_view content) {
    while (!content.empty()) {
        const std::string_view line = content.substr(0, content.find('\n'));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            values_[Unescape(line.substr(0, equals))] = Unescape(line.substr(equals + 1));
        }
    }
}

void Preferences::NoteChange() {
    unsaved_ = true;
    savesToSkip_ = 0;
}

} // namespace evermarch
