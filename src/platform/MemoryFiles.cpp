/*
 * Imitates a disk that can fail, in maps keyed by path. Apart from `Exists`, the operations of
 * `Files` start with `CountOperation`, which numbers them and decides whether this one fails;
 * checks for missing and read-only places follow. New content goes in through `Create`, which
 * marks the file unflushed, so that `CutPower` empties it unless `Flush` comes first. A removed
 * file stays in the map with `exists` off, so a lookup must test that flag, as `Find` does.
 */
#include "platform/MemoryFiles.h"

#include <limits>

namespace evermarch {
namespace {

std::error_code Missing() {
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

} // namespace

bool MemoryFiles::Exists(std::string_view path) {
    return Find(path) != nullptr;
}

// On an error `content` is left as it was.
std::error_code MemoryFiles::Read(std::string_view path, std::string& content) {
    if (const std::error_code fault = CountOperation()) {
        return fault;
    }
    const File* file = Find(path);
    if (file == nullptr) {
        return Missing();
    }
    if (file->unreadable) {
        return std::make_error_code(std::errc::permission_denied);
    }
    content = file->content;
    return {};
}

std::error_code MemoryFiles::CreateFolder(std::string_view path) {
    const std::error_code fault = CountOperation();
    if (!fault && !HasFolder(path)) {
        // Only this exact path is entered, not the folders above it.
        folders_.emplace(path);
    }
    return fault;
}

std::error_code MemoryFiles::Write(std::string_view path, std::string_view content) {
    // The fault is held back, since a failing write still changes the file. A missing or read-only
    // folder is reported first and leaves the file alone.
    const std::error_code fault = CountOperation();
    if (!HasFolder(FolderOf(path))) {
        return Missing();
    }
    if (const std::error_code refused = RefusedIn(path)) {
        return refused;
    }
    // With a fault, "abcde" leaves "ab", as 5 / 2 is 2.
    Create(path, fault ? content.substr(0, content.size() / 2) : content);
    return fault;
}

std::error_code MemoryFiles::Flush(std::string_view path) {
    if (const std::error_code fault = CountOperation()) {
        return fault;
    }
    if (File* file = Find(path)) {
        file->flushed = true;
        return {};
    }
    return HasFolder(path) ? std::error_code() : Missing();
}

std::error_code MemoryFiles::Rename(std::string_view from, std::string_view to) {
    if (const std::error_code fault = CountOperation()) {
        return fault;
    }
    File* source = Find(from);
    if (source == nullptr || !HasFolder(FolderOf(to))) {
        return Missing();
    }
    for (const std::string_view end : {from, to}) {
        if (const std::error_code refused = RefusedIn(end)) {
            return refused;
        }
    }
    // Content that was not flushed stays so under its new name, so a power cut after the rename
    // still empties it.
    const bool flushed = source->flushed;
    source->exists = false;
    // `source` stays valid even if this adds an entry, because a std::map does not move its
    // elements.
    File& target = Create(to, source->content);
    target.flushed = flushed;
    target.unreadable = source->unreadable;
    return {};
}

std::error_code MemoryFiles::Remove(std::string_view path) {
    if (const std::error_code fault = CountOperation()) {
        return fault;
    }
    File* file = Find(path);
    if (file == nullptr) {
        return Missing();
    }
    if (const std::error_code refused = RefusedIn(path)) {
        return refused;
    }
    file->exists = false;
    return {};
}

void MemoryFiles::Put(std::string_view path, std::string_view content) {
    folders_.emplace(FolderOf(path));
    Create(path, content).flushed = true;
}

// Gives the content even of a file that `Read` refuses as unreadable.
std::optional<std::string> MemoryFiles::Content(std::string_view path) const {
    const auto found = files_.find(path);
    if (found == files_.end() || !found->second.exists) {
        return std::nullopt;
    }
    return found->second.content;
}

std::vector<std::string> MemoryFiles::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : files_) {
        if (file.exists) {
            paths.push_back(path);
        }
    }
    return paths;
}

void MemoryFiles::FailOperation(std::int64_t number, Fault fault) {
    // Counted from now: after 7 operations, number 1 makes the 8th fail. `once` gives a range of
    // one operation, `forGood` one without an end.
    firstFailure_ = operations_ + number;
    lastFailure_ = fault == Fault::once ? firstFailure_ : std::numeric_limits<std::int64_t>::max();
}

void MemoryFiles::MakeUnreadable(std::string_view path) {
    // The path must have been created before, or `at` throws. Writing the file anew makes it
    // readable again.
    files_.at(std::string(path)).unreadable = true;
}

void MemoryFiles::MakeReadOnly(std::string_view folder) {
    readOnlyFolders_.emplace(folder);
}

void MemoryFiles::Mend() {
    // This is enough to end the failures, since the count is at least 1 by the time
    // `CountOperation` compares it.
    lastFailure_ = 0;
    readOnlyFolders_.clear();
    for (auto& [path, file] : files_) {
        file.unreadable = false;
    }
}

void MemoryFiles::CutPower() {
    for (auto& [path, file] : files_) {
        // The entry stays, so the file is still there but empty.
        if (!file.flushed) {
            file.content.clear();
        }
    }
}

std::error_code MemoryFiles::RefusedIn(std::string_view path) const {
    // Only the file's own folder counts: with "Saves" read-only, "Saves/Old/Hero.txt" can still be
    // changed.
    return readOnlyFolders_.contains(FolderOf(path))
               ? std::make_error_code(std::errc::read_only_file_system)
               : std::error_code();
}

std::error_code MemoryFiles::CountOperation() {
    ++operations_;
    const bool fails = operations_ >= firstFailure_ && operations_ <= lastFailure_;
    return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
}

bool MemoryFiles::HasFolder(std::string_view path) const {
    return path.empty() || folders_.contains(path);
}

MemoryFiles::File* MemoryFiles::Find(std::string_view path) {
    const auto found = files_.find(path);
    return found != files_.end() && found->second.exists ? &found->second : nullptr;
}

MemoryFiles::File& MemoryFiles::Create(std::string_view path, std::string_view content) {
    auto found = files_.find(path);
    if (found == files_.end()) {
        found = files_.emplace(path, File()).first;
    }
    File& file = found->second;
    file.content = content;
    file.exists = true;
    file.flushed = false;
    file.unreadable = false;
    return file;
}

} // namespace evermarch
