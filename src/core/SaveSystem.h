#pragma once

#include "core/Data.h"
#include "core/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace evermarch {

/// Keeps the record between runs, as one line of Base64 in a main file and in a backup.
class SaveSystem {
public:
    /// Within the data folder.
    static constexpr std::string_view savePath = "Saves/";
    static constexpr std::string_view backUpSavePath = "BackUps/";
    static constexpr std::string_view fileType = ".txt";

    SaveSystem(Files& files, Log& log) : files_(files), log_(log) {}

    /// Whether there is a main file or a backup, sound or not.
    bool SaveExists(std::string_view name);

    /// The main file's record, or the backup's when that has more play or the main file does not
    /// load. Nothing means: start a new game. A file that did not load, or a main file that was
    /// passed over, is kept under a name that no save writes over, and the log says which. When
    /// neither loads, both are moved aside, even those that cannot be read.
    std::optional<Data> LoadData(std::string_view name);

    /// Writes the backup first on a run's first save and on every fifth after it, and at every
    /// save while the main file cannot be written. False when the main file was not safely
    /// written; each file is then whole, with its old record or the new.
    bool SaveData(const Data& data, std::string_view name);
    /// Whether the last `SaveData` wrote the main file or the backup.
    bool WroteAFile() const { return wroteAFile_; }
    /// Whether the next start would take the record of the last `SaveData`.
    bool WillLoadTheLastSave() const { return willLoadTheLastSave_; }

private:
    struct Save {
        SaveFile main;
        SaveFile backUp;
        /// That of the record in the main file, if one loads.
        std::optional<LargeNumber> mainPlay;
    };

    Save& Named(std::string_view name);
    bool Encode(const Data& data);

    Files& files_;
    Log& log_;
    std::map<std::string, Save, std::less<>> saves_;
    /// The saves of this run whose main file was written.
    std::int64_t saveCount_ = 0;
    bool mainFailing_ = false;
    bool wroteAFile_ = false;
    bool willLoadTheLastSave_ = false;
    bool refusing_ = false;
    /// Kept from one save to the next for their memory.
    std::string bytes_;
    std::string text_;
};

} // namespace evermarch
