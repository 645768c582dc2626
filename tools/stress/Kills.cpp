#include "Rounds.h"
#include "disk/DiskFiles.h"

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

namespace evermarch {
namespace {

namespace fs = std::filesystem;

constexpr int killsPerRound = 4;
/// Kills make main files with less play than their backups, but only a few copies of them stay.
constexpr long mostOlderCopies = 3;
/// Only a game that never saves takes this long, however busy the machine is.
constexpr int longestWaitMilliseconds = 120'000;
/// In microseconds: about how long each of these lasts.
constexpr int startUpTime = 800'000;
constexpr int timeBetweenSaves = 2'000'000;
constexpr int savingTime = 1500;
/// The one at start-up and the first of the frames.
constexpr int savesToPlayOn = 2;

/// The real program, beside this one, from its launch until it is killed.
class RunningGame {
public:
    explicit RunningGame(const fs::path& folder) : events_(inotify_init1(IN_CLOEXEC)) {
        const fs::path saves = folder / SaveSystem::savePath;
        Require(inotify_add_watch(events_, saves.c_str(), IN_OPEN | IN_MOVED_TO) >= 0,
                "cannot watch the saves");
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("evermarch");
        process_ = fork();
        Require(process_ >= 0, "cannot start the game");
        if (process_ == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(program.c_str(), program.c_str(), "--data", folder.c_str(), nullptr);
            _exit(1);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        close(events_);
    }

    void AwaitStartOfSave() const { Await(IN_OPEN, ".tmp"); }
    void AwaitEndOfSave() const { Await(IN_MOVED_TO, SaveSystem::fileType); }

private:
    void Await(std::uint32_t kind, std::string_view nameEnding) const {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        pollfd waiting{events_, POLLIN, 0};
        while (poll(&waiting, 1, longestWaitMilliseconds) > 0) {
            const ssize_t size = read(events_, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(&buffer[at]);
                if ((event->mask & kind) != 0 && event->len > 0 &&
                    std::string_view(event->name).ends_with(nameEnding)) {
                    return;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        Require(false, "the game did not come back");
    }

    int events_;
    pid_t process_ = 0;
};

/// The hero's saves in a folder of their own, told apart by their play time.
class Saves {
public:
    Saves(const fs::path& folder, const Data& hero) : files_(folder), newest_(hero.playTimeTotal) {
        Require(SaveSystem(files_, log_).SaveData(hero, Controller::dataFileName), "cannot save");
    }

    /// All files load, and the main one is no older than any save that was seen to end.
    void CheckWhole() {
        const std::optional<Data> data = SaveFile(files_, log_, SavePath()).Load();
        SaveFile(files_, log_, SavePath(SaveSystem::backUpSavePath)).Load();
        const Preferences preferences(files_, log_);
        Require(data && log_.errors.empty(), "a file does not load");
        Require(data->playTimeTotal >= newest_, "the save went back in time");
        newest_ = data->playTimeTotal;
    }

    void CheckThatItPlaysOn(const RunningGame& game) {
        const LargeNumber before = newest_;
        // The save at start-up, right after the time away is paid, holds no play of its own.
        for (int save = 0; save < savesToPlayOn && newest_ <= before; ++save) {
            game.AwaitEndOfSave();
            CheckWhole();
        }
        Require(newest_ > before, "the game did not play on");
    }

    bool HasDraft() { return files_.Exists(SavePath() + ".tmp"); }

private:
    DiskFiles files_;
    MemoryLog log_;
    LargeNumber newest_;
};

/// The files beside the main file and the backup whose names contain `kind`, drafts aside.
long FilesKeptAs(const fs::path& folder, std::string_view kind) {
    long count = 0;
    for (const std::string_view subfolder : {SaveSystem::savePath, SaveSystem::backUpSavePath}) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder / subfolder)) {
            const std::string name = file.path().filename().string();
            count += name.find(kind) != std::string::npos && !name.ends_with(".tmp");
        }
    }
    return count;
}

/// A save is over in a moment, so half of the kills aim at one.
void PlayUntilKilled(Monkey& monkey, const fs::path& folder, Saves& saves) {
    const RunningGame game(folder);
    int within = startUpTime;
    if (monkey.OneIn(2)) {
        // The save at start-up, or one that holds play.
        game.AwaitStartOfSave();
        if (monkey.OneIn(2)) {
            game.AwaitStartOfSave();
        }
        within = savingTime;
    } else if (monkey.OneIn(2)) {
        saves.CheckThatItPlaysOn(game);
        within = timeBetweenSaves;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(monkey.random.Range(0, within)));
}

} // namespace

void KillTheGame(Monkey& monkey) {
    std::string folder = fs::temp_directory_path() / "evermarch-XXXXXX";
    Require(mkdtemp(folder.data()) != nullptr, "cannot make a data folder");
    LoadAnyRecord(monkey);
    // A new game in the hero's place would show in a smaller play time.
    monkey.Do("set playTimeTotal 1000");
    Saves saves(folder, monkey.play.Record());
    for (int number = 1; number <= killsPerRound; ++number) {
        PlayUntilKilled(monkey, folder, saves);
        monkey.Do(saves.HasDraft() ? "# Killed; a draft is left." : "# Killed.");
        saves.CheckWhole();
    }
    saves.CheckThatItPlaysOn(RunningGame(folder));
    // A kill damages no file, so none is kept for good. A round has too few starts to pile up
    // copies of main files with less play; that they take turns is checked elsewhere.
    Require(FilesKeptAs(folder, ".kept-") == 0, "a file was kept for good");
    Require(FilesKeptAs(folder, ".older-") <= mostOlderCopies, "too many copies were kept");
    // The folder of a round that failed stays, to be looked at.
    fs::remove_all(folder);
}

} // namespace evermarch
