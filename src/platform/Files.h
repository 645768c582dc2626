#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace evermarch {

/// The files in the app's data folder. Paths are relative to it, as "Saves/Hero.txt"; the empty
/// path is the folder itself. An operation that worked gives no error.
///
/// These are single steps, and a crash may come between any two: store things with `FileReplacer`.
class Files {
public:
    virtual ~Files() = default;

    /// False only when there certainly is no such file.
    virtual bool Exists(std::string_view path) = 0;
    /// `IsMissing` tells a file that is not there from one that cannot be read.
    virtual std::error_code Read(std::string_view path, std::string& content) = 0;

    /// It is no error that the folder is there already.
    virtual std::error_code CreateFolder(std::string_view path) = 0;
    /// Creates or empties the file, then fills it.
    virtual std::error_code Write(std::string_view path, std::string_view content) = 0;
    /// Waits until a file's content, or the names in a folder, would outlast a power cut.
    virtual std::error_code Flush(std::string_view path) = 0;
    /// In one step, and over any file that has the new name.
    virtual std::error_code Rename(std::string_view from, std::string_view to) = 0;
    /// A file of any kind, or an empty folder.
    virtual std::error_code Remove(std::string_view path) = 0;
};

inline bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

/// "Saves" of "Saves/Hero.txt".
inline std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

} // namespace evermarch
