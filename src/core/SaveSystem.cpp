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
    auto& [main, backUp, mainPlay] = Named(name);
    std::optional<Data> data = main.Load();
    std::optional<Data> backUpData = backUp.Load();
    if (data) {
        mainPlay = data->playTimeTotal;
    }
    if (data && backUpData) {
        // The backup has more play only when the main file was not written after it: in a run
        // that could not write it, or when the game died between the two. The main file may
        // then hold play that the backup lacks, so a copy is kept before it is written over.
        if (backUpData->playTimeTotal > data->playTimeTotal) {
            main.KeepACopyBeforeWriting("has less play than " + backUp.Path());
            return backUpData;
        }
        return data;
    }
    if (data || backUpData) {
        // Until its next save a file that did not load stays as it is, for the next start to
        // read. One that cannot be read may well be sound, and is never written.
        SaveFile& failed = data ? backUp : main;
        if (!failed.IsUnreadable()) {
            failed.SetAsideBeforeWriting();
        }
        return data ? data : backUpData;
    }

    // Whatever stands there goes, so that the new game is saved and in later runs writes over
    // neither file.
    main.SetAside();
    backUp.SetAside();
    return std::nullopt;
}

bool SaveSystem::SaveData(const Data& data, std::string_view name) {
    auto& [main, backUp, mainPlay] = Named(name);
    const bool mainReady = main.FinishSettingAside();
    const bool backUpReady = backUp.FinishSettingAside() && backUp.MayWrite();
    wroteAFile_ = false;
    willLoadTheLastSave_ = false;
    if (!Encode(data)) {
        return false;
    }
    // While the main file cannot be written, or not yet kept, the backup holds the play, and
    // the next start takes it for having more. A backup that cannot be written is passed over,
    // and must not cost the main file its saves; one that failed is tried again at the next save.
    const bool backUpDue = saveCount_ % savesPerBackUp == 0 || !mainReady || mainFailing_;
    bool backedUp = backUpDue && backUpReady && backUp.Write(text_);
    const bool saved = mainReady && main.Write(text_);
    if (!saved && !backUpDue && backUpReady) {
        backedUp = backUp.Write(text_);
    }
    mainFailing_ = !saved;
    wroteAFile_ = saved || backedUp;
    // A start takes the backup only when it has more play than the main file.
    willLoadTheLastSave_ = saved || (backedUp && (!mainPlay || data.playTimeTotal > *mainPlay));
    if (saved) {
        mainPlay = data.playTimeTotal;
    }
    if (saved && (backedUp || !backUpDue)) {
        ++saveCount_;
    }
    return saved;
}

SaveSystem::Save& SaveSystem::Named(std::string_view name) {
    auto found = saves_.find(name);
    if (found == saves_.end()) {
        found = saves_
                    .emplace(name, Save{{files_, log_, PathOf(savePath, name)},
                                        {files_, log_, PathOf(backUpSavePath, name)},
                                        {}})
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
