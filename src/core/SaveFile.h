#pragma once

#include "core/Data.h"
#include "platform/FileReplacer.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace evermarch {

/// One file of a save, main or backup, and what is known of it. It sees to it that nothing is
/// written over content that might still be somebody's game.
class SaveFile {
public:
    SaveFile(Files& files, Log& log, std::string path);

    /// Nothing when the file is missing, unreadable or damaged. The last two are logged.
    std::optional<Data> Load();
    /// Whether `Load` or `MayWrite` found a file that they could not read.
    bool IsUnreadable() const { return standing_ == Standing::unreadable; }
    const std::string& Path() const { return replacer_.Path(); }

    /// Moves the file, if there is one, readable or not, to a name that nothing overwrites:
    /// ".kept-" and the first free number. Until that has worked, `FinishSettingAside` tries
    /// again and the file is not written.
    void SetAside();
    /// The same, but only when the file is next to be written: until then the next start finds
    /// it as it is.
    void SetAsideBeforeWriting();
    /// Before the file is next written, a copy of it is kept as ".older-1"; the copies that were
    /// there move on to ".older-2" and ".older-3", and the one that was third is gone. The log
    /// gives the name, and why: the file's path followed by `why`.
    void KeepACopyBeforeWriting(std::string why);
    bool FinishSettingAside();

    /// Reads the file first if nobody has. One that could not be read stays closed for this run:
    /// it may hold more than the record being played.
    bool MayWrite();
    bool Write(std::string_view text) { return MayWrite() && replacer_.Replace(text); }

private:
    enum class Standing { unseen, writable, unreadable, toSetAside, toCopy };

    std::optional<std::string> ReadText();
    bool TryToSetAside();
    std::error_code MoveAside();
    std::error_code KeepACopy();
    void LogKept(std::error_code error, const std::string& keptPath);

    Files& files_;
    Log& log_;
    FileReplacer replacer_;
    Standing standing_ = Standing::unseen;
    std::string why_;
    bool failedToSetAside_ = false;
};

} // namespace evermarch
