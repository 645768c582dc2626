#pragma once

#include "disk/DataFolder.h"
#include "game/Controller.h"
#include "platform/MemoryLog.h"
#include "platform/MemoryServices.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace evermarch {

/// The real game without a window, on a clock that moves only with its frames.
class Playthrough {
public:
    static constexpr float frameSeconds = 1.0F / 60;

    /// Whoever shows the game while it is played.
    class Spectator {
    public:
        virtual ~Spectator() = default;

        virtual void GameStarted() = 0;
        virtual void FrameDone(float seconds) = 0;
        virtual void GameEnding() = 0;
    };

    /// Storage is in memory without a `folder`. Start-up has run, and no frame.
    explicit Playthrough(std::uint64_t seed = 1,
                         const std::optional<std::filesystem::path>& folder = {});

    void RunFrames(std::int64_t count, float seconds = frameSeconds);
    /// Pauses, moves the clock and resumes.
    void Away(double seconds);
    /// Drops the game as a crash would, and starts it again on the same storage.
    void Restart();
    /// Starts over on empty storage in memory, with the first clock and seed.
    void StartAfresh();

    Controller& Game() { return *controller_; }
    Data& Record() { return controller_->data; }
    Platform& World() { return *platform_; }

    MemoryClock clock;
    MemoryMusic music;
    MemoryDevice device;
    MemoryLog log;
    Spectator* spectator = nullptr;

private:
    void Start();
    void Stop();

    std::uint64_t seed_;
    std::optional<DataFolder> folder_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Controller> controller_;
};

} // namespace evermarch
