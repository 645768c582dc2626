#include "core/SaveSystem.h"

#include "platform/MemoryFiles.h"
#include "platform/MemoryLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace evermarch {
namespace {

using Fault = MemoryFiles::Fault;

constexpr std::string_view name = "Hero";
const std::string mainPath = "Saves/Hero.txt";
const std::string backUpPath = "BackUps/Hero.txt";
constexpr int newGame = -1;

Data WithCoins(int coins) {
    Data data;
    data.coins = coins;
    data.playTimeTotal = coins;
    return data;
}

std::string TextOf(int coins) {
    MemoryFiles files;
    MemoryLog log;
    SaveSystem(files, log).SaveData(WithCoins(coins), name);
    return files.Content(mainPath).value_or("");
}

/// A data folder and the run of the game that is on it. Records are told apart by their coins,
/// and one with more coins has more play.
struct Device {
    int Restart() {
        SaveSystem& system = run.emplace(files, log);
        const auto data = system.SaveExists(name) ? system.LoadData(name) : std::nullopt;
        return data ? data->coins.ToInt() : newGame;
    }
    bool Save(int coins) { return Save(WithCoins(coins)); }
    bool Save(const Data& data) { return run && run->SaveData(data, name); }
    bool Holds(const std::string& path, int coins) const {
        return files.Content(path) == TextOf(coins);
    }

    MemoryFiles files;
    MemoryLog log;
    std::optional<SaveSystem> run;
};

struct SaveSystemTest : testing::Test, Device {};

TEST_F(SaveSystemTest, BacksUpOnARunsFirstSaveAndOnEveryFifthAfterIt) {
    EXPECT_EQ(Restart(), newGame);
    EXPECT_EQ(files.Operations(), 0);
    for (int save = 0; save < 12; ++save) {
        EXPECT_TRUE(Save(save));
        EXPECT_TRUE(Holds(mainPath, save)) << save;
        EXPECT_TRUE(Holds(backUpPath, save / 5 * 5)) << save;
    }
    EXPECT_EQ(Restart(), 11);
    EXPECT_TRUE(Holds(backUpPath, 10));
    Save(12);
    EXPECT_TRUE(Holds(backUpPath, 12));
    // With as much play in both, the main file is taken and neither is kept.
    EXPECT_EQ(Restart(), 12);
    Save(13);

    const std::string text = TextOf(12);
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(files.Paths(), (std::vector{backUpPath, mainPath}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveSystemTest, FallsBackToTheBackUpAndKeepsTheDamagedMainFile) {
    files.Put(backUpPath, TextOf(1));
    EXPECT_EQ(Restart(), 1);

    const std::string whole = TextOf(2);
    // A record of the right name that holds none of the record's members.
    const std::string memberless =
        "AAEAAAD/////AQAAAAAAAAAMAgAAAAlFdmVybWFyY2gFAQAAAAREYXRhAAAAAAIAAAAL\n";
    int kept = 0;
    for (const std::string& damaged :
         {std::string(), std::string("not Base64!"), std::string("Zm9vYmFy\n"),
          whole.substr(0, 4001), whole.substr(0, whole.size() - 5), memberless,
          whole + std::string(1 << 20, 'A')}) {
        files.Put(mainPath, damaged);
        files.Put(backUpPath, TextOf(1));
        EXPECT_EQ(Restart(), 1);
        EXPECT_EQ(files.Content(mainPath), damaged);

        EXPECT_TRUE(Save(3));
        const std::string keptPath = mainPath + ".kept-" + std::to_string(++kept);
        EXPECT_EQ(files.Content(keptPath), damaged) << keptPath;
        EXPECT_TRUE(log.errors.back().ends_with(keptPath)) << log.errors.back();
        EXPECT_EQ(Restart(), 3);
    }
}

TEST_F(SaveSystemTest, KeepsBothFilesEachTimeThatNeitherLoads) {
    for (const std::string number : {"1", "2"}) {
        files.Put(mainPath, "main " + number);
        files.Put(backUpPath, "backup " + number);
        EXPECT_EQ(Restart(), newGame);
        EXPECT_TRUE(log.errors.back().ends_with(".kept-" + number));
        EXPECT_TRUE(Save(5));
    }
    EXPECT_EQ(files.Content(mainPath + ".kept-1"), "main 1");
    EXPECT_EQ(files.Content(mainPath + ".kept-2"), "main 2");
    EXPECT_EQ(files.Content(backUpPath + ".kept-1"), "backup 1");
    EXPECT_EQ(files.Content(backUpPath + ".kept-2"), "backup 2");
    EXPECT_EQ(Restart(), 5);
}

TEST_F(SaveSystemTest, SavesNothingOverADamagedFileUntilItIsSetAside) {
    files.Put(mainPath, "main");
    files.Put(backUpPath, "backup");
    files.FailOperation(3, Fault::forGood);
    EXPECT_EQ(Restart(), newGame);

    files.FailOperation(1, Fault::once);
    EXPECT_FALSE(Save(5));
    EXPECT_EQ(files.Content(mainPath), "main");
    EXPECT_TRUE(Save(5));
    EXPECT_EQ(files.Content(mainPath + ".kept-1"), "main");
    EXPECT_EQ(files.Content(backUpPath + ".kept-1"), "backup");
}

TEST_F(SaveSystemTest, PlaysOnTheBackUpWhileTheMainFileIsUnreadable) {
    files.Put(mainPath, TextOf(2));
    files.Put(backUpPath, TextOf(1));
    files.MakeUnreadable(mainPath);
    EXPECT_EQ(Restart(), 1);
    EXPECT_FALSE(Save(3));
    EXPECT_FALSE(Save(4));
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Restart(), 4);

    files.Mend();
    Save(5);
    EXPECT_TRUE(Holds(mainPath, 2));

    // Readable again, it has less play than the backup, and is kept.
    EXPECT_EQ(Restart(), 5);
    EXPECT_TRUE(Holds(mainPath, 2));
    EXPECT_TRUE(Save(6));
    EXPECT_TRUE(Holds(mainPath, 6));
    EXPECT_TRUE(Holds(mainPath + ".older-1", 2));
    EXPECT_TRUE(log.errors.back().ends_with(".older-1"));
}

/// A main file that did not load, or that has less play, waits to be kept before it is written
/// over; if its folder cannot be changed meanwhile, the play goes on in the backup.
TEST_F(SaveSystemTest, KeepsThePlayInTheBackUpWhileTheMainFileCannotBeKept) {
    for (const auto& [passedOver, kept] :
         {std::pair{std::string("damaged"), ".kept-1"}, std::pair{TextOf(0), ".older-1"}}) {
        files.Put(mainPath, passedOver);
        files.Put(backUpPath, TextOf(1));
        files.MakeReadOnly("Saves");
        EXPECT_EQ(Restart(), 1);
        EXPECT_FALSE(Save(3));
        EXPECT_FALSE(Save(4));
        EXPECT_TRUE(Holds(backUpPath, 4));
        EXPECT_EQ(files.Content(mainPath), passedOver);

        files.Mend();
        EXPECT_EQ(Restart(), 4);
        EXPECT_TRUE(Save(5));
        EXPECT_EQ(files.Content(mainPath + kept), passedOver);
        EXPECT_TRUE(Holds(mainPath, 5));
    }
}

TEST_F(SaveSystemTest, NeverSavesOverAnUnreadableBackUp) {
    files.Put(mainPath, TextOf(2));
    files.Put(backUpPath, TextOf(1));
    files.MakeUnreadable(backUpPath);
    EXPECT_EQ(Restart(), 2);
    EXPECT_TRUE(Save(3));
    EXPECT_TRUE(Holds(backUpPath, 1));

    // When neither can be read, both move aside as they are.
    files.MakeUnreadable(mainPath);
    EXPECT_EQ(Restart(), newGame);
    EXPECT_TRUE(Save(4));
    EXPECT_TRUE(Holds(mainPath + ".kept-1", 3));
    EXPECT_TRUE(Holds(backUpPath + ".kept-1", 1));
    EXPECT_TRUE(Holds(backUpPath, 4));
}

TEST_F(SaveSystemTest, KeepsSavingWhenTheBackUpCannotBeWritten) {
    files.Put(backUpPath, TextOf(1));
    files.MakeReadOnly("BackUps");
    EXPECT_EQ(Restart(), 1);
    for (int coins = 2; coins < 9; ++coins) {
        EXPECT_TRUE(Save(coins));
        EXPECT_TRUE(Holds(mainPath, coins));
    }
    EXPECT_TRUE(Holds(backUpPath, 1));
    EXPECT_EQ(Restart(), 8);

    // Once it can be written again, the next save brings it up to date.
    files.Mend();
    EXPECT_TRUE(Save(9));
    EXPECT_TRUE(Holds(backUpPath, 9));
}

TEST_F(SaveSystemTest, NeverWritesARecordThatWouldNotLoad) {
    Restart();
    Data notANumber;
    notANumber.stageMaxLevelQuests = std::numeric_limits<double>::quiet_NaN();
    Data beforeTime;
    beforeTime.currentDailyTime.ticks = -1;
    for (const Data& data : {notANumber, beforeTime}) {
        EXPECT_TRUE(Save(1));
        EXPECT_FALSE(Save(data));
        EXPECT_FALSE(Save(data));
        EXPECT_TRUE(Holds(mainPath, 1));
    }
    EXPECT_EQ(log.errors.size(), 2U);
}

/// The main file stops taking saves in the middle of a run: its folder turns read-only, or the
/// disk refuses a write. No save is then lost for want of a backup that was not due.
TEST_F(SaveSystemTest, BacksUpEverySaveWhileTheMainFileCannotBeWritten) {
    Restart();
    EXPECT_TRUE(Save(1));
    files.MakeReadOnly("Saves");
    for (int coins = 2; coins < 9; ++coins) {
        EXPECT_FALSE(Save(coins));
        EXPECT_TRUE(Holds(backUpPath, coins)) << coins;
    }
    files.Mend();
    EXPECT_EQ(Restart(), 8);

    // A draft of the main file refused once, when no backup was due.
    EXPECT_TRUE(Save(9));
    files.FailOperation(2, Fault::once);
    EXPECT_FALSE(Save(10));
    EXPECT_TRUE(Holds(backUpPath, 10));
    EXPECT_EQ(Restart(), 10);
}

/// Nothing stands in the way of a new game once the files that cannot be read are moved aside,
/// whole. Until they are, nothing is written.
TEST(SaveSystem, MovesFilesThatCannotBeReadAsideForTheNewGame) {
    for (const auto& [main, backUp] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Device device;
        std::vector<std::string> unreadable;
        for (const auto& [path, isUnreadable] :
             {std::pair{mainPath, main}, std::pair{backUpPath, backUp}}) {
            if (isUnreadable) {
                device.files.Put(path, "unreadable " + path);
                device.files.MakeUnreadable(path);
                unreadable.push_back(path);
            }
        }
        SCOPED_TRACE(testing::PrintToString(unreadable));
        device.files.MakeReadOnly("Saves");
        device.files.MakeReadOnly("BackUps");
        EXPECT_EQ(device.Restart(), newGame);
        EXPECT_FALSE(device.Save(5));
        device.files.Mend();
        EXPECT_TRUE(device.Save(5));
        for (const std::string& path : unreadable) {
            EXPECT_EQ(device.files.Content(path + ".kept-1"), "unreadable " + path);
        }
        EXPECT_TRUE(device.Holds(mainPath, 5));
        EXPECT_TRUE(device.Holds(backUpPath, 5));
        EXPECT_EQ(device.Restart(), 5);
    }
}

/// A backup that cannot be set aside costs the backup its saves, and never the main file.
TEST_F(SaveSystemTest, SavesTheMainFileWhileADamagedBackUpCannotBeSetAside) {
    for (const bool namesUsedUp : {false, true}) {
        SCOPED_TRACE(namesUsedUp ? "names used up" : "read-only");
        files.Put(mainPath, "main");
        files.Put(backUpPath, "backup");
        if (namesUsedUp) {
            for (int number = 1; number <= 10'000; ++number) {
                files.Put(backUpPath + ".kept-" + std::to_string(number), "");
            }
        } else {
            files.MakeReadOnly("BackUps");
        }
        EXPECT_EQ(Restart(), newGame);
        EXPECT_TRUE(Save(5));
        EXPECT_TRUE(Holds(mainPath, 5));
        EXPECT_EQ(files.Content(backUpPath), "backup");

        // The next run takes the main file, and still does not write over the damaged backup.
        EXPECT_EQ(Restart(), 5);
        EXPECT_TRUE(Save(6));
        EXPECT_TRUE(Holds(mainPath, 6));
        EXPECT_EQ(files.Content(backUpPath), "backup");
        files.Mend();
    }
    // Once it can be set aside, the backup is written again.
    files.Remove(backUpPath + ".kept-1");
    EXPECT_TRUE(Save(7));
    EXPECT_EQ(files.Content(backUpPath + ".kept-1"), "backup");
    EXPECT_TRUE(Holds(backUpPath, 7));
}

/// A kill between the backup's write and the main file's leaves a main file with a little less
/// play, again and again. Its copies take turns under a few names; damaged files stay for good.
TEST_F(SaveSystemTest, KeepsOnlyAFewCopiesOfMainFilesWithLessPlay) {
    files.Put(mainPath, "damaged");
    files.Put(backUpPath, TextOf(1));
    EXPECT_EQ(Restart(), 1);
    EXPECT_TRUE(Save(2));
    for (int start = 1; start <= 12; ++start) {
        files.Put(mainPath, TextOf(10 * start));
        files.Put(backUpPath, TextOf(10 * start + 1));
        EXPECT_EQ(Restart(), 10 * start + 1);
        EXPECT_TRUE(Save(10 * start + 2));
    }
    std::vector<std::string> kept;
    for (const std::string& path : files.Paths()) {
        if (path != mainPath && path != backUpPath) {
            kept.push_back(path);
        }
    }
    EXPECT_LE(kept.size(), 5U);
    EXPECT_EQ(files.Content(mainPath + ".kept-1"), "damaged");
    // The latest main file that was passed over is among those kept.
    EXPECT_TRUE(std::ranges::any_of(kept, [this](const std::string& path) {
        return Holds(path, 120);
    })) << testing::PrintToString(kept);
}

/// Fails one step of a save of 2 coins over one of 1. False when the save has no such step.
bool CheckFailedSave(int earlierSaves, int step, Fault fault) {
    SCOPED_TRACE(testing::Message() << "step " << step << " after " << earlierSaves << " saves");
    Device device;
    device.Restart();
    for (int save = 0; save < earlierSaves; ++save) {
        device.Save(1);
    }
    const auto before = device.files.Operations();
    device.files.FailOperation(step, fault);
    const bool saved = device.Save(2);
    if (device.files.Operations() - before < step) {
        return false;
    }

    // Had the power gone now, the next start would find the old record or the new one.
    Device rebooted{device.files, {}, {}};
    rebooted.files.Mend();
    rebooted.files.CutPower();
    const int loaded = rebooted.Restart();
    const int old = earlierSaves > 0 ? 1 : newGame;
    EXPECT_TRUE(loaded == 2 || (loaded == old && !saved)) << loaded;
    EXPECT_TRUE(rebooted.log.errors.empty());
    EXPECT_TRUE(old == newGame || device.Holds(backUpPath, 1) || device.Holds(backUpPath, 2));

    // The game plays on, and saves again as soon as the disk lets it.
    EXPECT_EQ(device.Save(3), fault == Fault::once);
    const std::size_t logged = device.log.errors.size();
    EXPECT_TRUE(saved || logged > 0);
    device.Save(3);
    EXPECT_EQ(device.log.errors.size(), logged);
    device.files.Mend();
    EXPECT_TRUE(device.Save(4));
    device.files.CutPower();
    EXPECT_EQ(device.Restart(), 4);
    return true;
}

TEST(SaveSystem, AFailureAtAnyStepLeavesTheOldRecordOrTheNew) {
    for (const Fault fault : {Fault::once, Fault::forGood}) {
        // The very first save, one of the main file alone, and one with a backup.
        for (const int earlierSaves : {0, 1, 5}) {
            int step = 1;
            while (CheckFailedSave(earlierSaves, step, fault)) {
                ++step;
            }
            EXPECT_GT(step, 4);
        }
    }
}

} // namespace
} // namespace evermarch
