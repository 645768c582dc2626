#pragma once

#include "platform/FileReplacer.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace evermarch {

/// Texts by key that outlast the run, in one file of "key=value" lines. Any text may be either.
class Preferences {
public:
    static constexpr std::string_view fileName = "Preferences.txt";

    /// Reads the file. One that is there but cannot be read is moved to a name ending in ".kept-1"
    /// or the next free number, and only if that fails too do this run's changes stay in memory.
    Preferences(Files& files, Log& log);

    bool Has(std::string_view key) const { return values_.contains(key); }
    /// Empty when there is no such key. The view lasts until that key is set or deleted.
    std::string_view GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    /// Writes only when a value changed, so it may be called every frame.
    void Save();

private:
    void Parse(std::string_view content);
    void NoteChange();

    FileReplacer file_;
    std::map<std::string, std::string, std::less<>> values_;
    /// Kept from one save to the next for its memory.
    std::string content_;
    bool unreadable_ = false;
    bool unsaved_ = false;
    int savesToSkip_ = 0;
};

} // namespace evermarch
