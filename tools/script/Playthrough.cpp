/*
 * Runs the game's Controller on a platform of memory services, with files in memory or in a
 * folder. Start builds the platform from the current files and then the controller on it; Stop
 * takes them down in reverse after telling the spectator. The clock moves in RunFrames and Away by
 * the seconds they are given.
 */
#include "script/Playthrough.h"

#include "disk/DiskFiles.h"
#include "platform/MemoryFiles.h"

namespace evermarch {
namespace {

LocalTime FirstMoment() {
    return {DateTime::Parse("2027-01-15T12:00:00").value()};
}

} // namespace

Playthrough::Playthrough(std::uint64_t seed, const std::optional<std::filesystem::path>& folder)
    : seed_(seed) {
    if (!folder) {
        StartAfresh();
        return;
    }
    folder_.emplace(*folder);
    files_ = std::make_unique<DiskFiles>(*folder);
    clock.now = FirstMoment();
    Start();
}

void Playthrough::RunFrames(std::int64_t count, float seconds) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        clock.now.local = clock.now.local.AddSeconds(seconds);
        controller_->Frame(seconds);
        if (spectator != nullptr) {
            spectator->FrameDone(seconds);
        }
    }
}

void Playthrough::Away(double seconds) {
    controller_->Pause();
    clock.now.local = clock.now.local.AddSeconds(seconds);
    controller_->Resume();
}

void Playthrough::Restart() {
    Stop();
    Start();
}

void Playthrough::StartAfresh() {
    // The old game goes before its files are replaced, since its platform was built on them.
    Stop();
    files_ = std::make_unique<MemoryFiles>();
    clock.now = FirstMoment();
    log.errors.clear();
    Start();
}

void Playthrough::Start() {
    // The random numbers begin anew from the seed at each start, after a Restart too.
    platform_.reset(new Platform{clock, *files_, music, device, log, Random(seed_)});
    controller_ = std::make_unique<Controller>(*platform_);
    if (spectator != nullptr) {
        spectator->GameStarted();
    }
}

void Playthrough::Stop() {
    if (spectator != nullptr) {
        spectator->GameEnding();
    }
    controller_.reset();
    platform_.reset();
}

} // namespace evermarch
