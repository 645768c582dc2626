#include "core/SaveSystem.h"

#include "core/Base64.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"

namespace evermarch {
namespace {

constexpr int savesPerBackUp = 5;

std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name).append(SaveSystem::fileType);
}

} // namespace

bool SaveSystem::SaveExists(std::string_view name) {
    return files_.Exists(PathOf(savePath, name)) || files_.Exists(PathOf(backUpSavePath, name));
}

std::optional<Data> SaveSystem::LoadData(std::string_view name) {
    auto& [main, backUp] = Named(name);
    std::optional<Data> data = main.Load();
    std::optional<Data> backUpData = backUp.Load();
    if (data && backUpData) {
        // The backup has more play only when the main file was not written after it: in a run
        // that could not read it, or when the game died between the two. The main file may
        // then hold play that the backup lacks, so a copy is kept before it is written over.
        if (backUpData->playTimeTotal > data->playTimeTotal) {
            main.KeepACopyBeforeWriting("has less play than " + backUp.Path());
            return backUpData;
        }
        return data;
    }
    if (data) {
        return data;
    }
    if (backUpData) {
        // Until the next save the main file stays as it is, for the next start to read.
        if (!main.IsUnreadable()) {
            main.SetAsideBeforeWriting();
        }
        return backUpData;
    }

    // An unreadable main file may well be sound, so it stays where the next start will look for
    // it. Otherwise the new game gets a main file, and in later runs would write over the backup.
    if (!main.IsUnreadable()) {
        main.SetAside();
    }
    if (!main.IsUnreadable() || !backUp.IsUnreadable()) {
        backUp.SetAside();
    }
    return std::nullopt;
}

bool SaveSystem::SaveData(const Data& data, std::string_view name) {
    auto& [main, backUp] = Named(name);
    const bool mainReady = main.FinishSettingAside();
    if (!backUp.FinishSettingAside() || !Encode(data)) {
        return false;
    }
    // A backup that cannot be read or written is passed over, and must not cost the main file its
    // saves. One that failed is tried again at the next save. While the main file cannot yet be
    // kept, the backup holds the play, and the next start takes it for having more.
    const bool backUpDue = (saveCount_ % savesPerBackUp == 0 || !mainReady) && backUp.MayWrite();
    const bool backedUp = !backUpDue || backUp.Write(text_);
    if (!mainReady || !main.Write(text_)) {
        return false;
    }
    if (backedUp) {
        ++saveCount_;
    }
    return true;
}

SaveSystem::Save& SaveSystem::Named(std::string_view name) {
    auto found = saves_.find(name);
    if (found == saves_.end()) {
        found = saves_
                    .emplace(name, Save{{files_, log_, PathOf(savePath, name)},
                                        {files_, log_, PathOf(backUpSavePath, name)}})
                    .first;
    }
    return found->second;
}

bool SaveSystem::Encode(const Data& data) {
    const Field* unloadable = nrbf::FindUnloadableField(data);
    if (unloadable != nullptr && !refusing_) {
        log_.Error("Not saving, because " + unloadable->name + " has an impossible value");
    }
    refusing_ = unloadable != nullptr;
    if (refusing_) {
        return false;
    }
    nrbf::WriteData(data, bytes_);
    EncodeBase64(bytes_, text_);
    text_ += '\n';
    return true;
}

} // namespace evermarch
