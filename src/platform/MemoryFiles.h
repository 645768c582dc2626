#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace evermarch {

/// A data folder in memory, which can be made to fail as a disk does. Writing a file again
/// allocates nothing unless it grew.
class MemoryFiles final : public Files {
public:
    enum class Fault { once, forGood };

    bool Exists(std::string_view path) override;
    std::error_code Read(std::string_view path, std::string& content) override;
    std::error_code CreateFolder(std::string_view path) override;
    std::error_code Write(std::string_view path, std::string_view content) override;
    std::error_code Flush(std::string_view path) override;
    std::error_code Rename(std::string_view from, std::string_view to) override;
    std::error_code Remove(std::string_view path) override;

    /// These three look behind the scenes: they are not counted and never fail.
    void Put(std::string_view path, std::string_view content);
    std::optional<std::string> Content(std::string_view path) const;
    std::vector<std::string> Paths() const;

    /// How many operations were asked for so far, `Exists` aside.
    std::int64_t Operations() const { return operations_; }
    /// The next operation is number 1. A write that fails leaves half of its content.
    void FailOperation(std::int64_t number, Fault fault);
    void MakeUnreadable(std::string_view path);
    /// Writing, renaming and removing in the folder fail from now on, as on a read-only mount.
    void MakeReadOnly(std::string_view folder);
    /// Ends all faults.
    void Mend();
    /// Empties each file that was not flushed since it was written.
    void CutPower();

private:
    /// A removed file keeps its entry, for the sake of the memory that it holds.
    struct File {
        std::string content;
        bool exists = false;
        bool flushed = false;
        bool unreadable = false;
    };

    std::error_code CountOperation();
    /// What a read-only folder says to a change of the file at `path`.
    std::error_code RefusedIn(std::string_view path) const;
    bool HasFolder(std::string_view path) const;
    File* Find(std::string_view path);
    File& Create(std::string_view path, std::string_view content);

    std::map<std::string, File, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
    std::set<std::string, std::less<>> readOnlyFolders_;
    std::int64_t operations_ = 0;
    std::int64_t firstFailure_ = 0;
    std::int64_t lastFailure_ = 0;
};

} // namespace evermarch
