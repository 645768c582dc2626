/*
 * Uses the remaining prestigeCurrentTime as a gauge of how much absence was counted, since it
 * falls by one for each second credited. The absence comes about through sleep, through the stored
 * note of the time last seen, or through a return to the running game, and has to be counted
 * exactly once. The last test also locks folders and ends the game soon after the payment, then
 * lets it save again and restarts it once more.
 */
#include "platform/MemoryFiles.h"
#include "rewards/OfflineManager.h"
#include "script/Playthrough.h"

#include <gtest/gtest.h>

#include <vector>

namespace evermarch {
namespace {

// High enough that even the longest absence here, paid twice, would not bring it down to zero and
// so hide the error.
constexpr float cooldown = 100'000;

TEST(TimeAway, SleepCountsOnceFromTheLastFrame) {
    Playthrough play;
    play.RunFrames(1);
    play.Record().prestigeCurrentTime = cooldown;
    // The clock moves without a frame being run, so the last frame remains the moment from which
    // the sleep is measured.
    play.clock.now.local = play.clock.now.local.AddSeconds(600);
    play.Game().WakeFromSleep();
    // The second call finds no time left to count: the total is 600 seconds and not 1200.
    play.Game().WakeFromSleep();
    EXPECT_EQ(play.Record().prestigeCurrentTime, cooldown - 600);
}

TEST(TimeAway, IsReadFromTheNoteWithItsOffsetOrNotAtAll) {
    // 16:30 at +05:30 and 07:30 at -03:30 are both 11:00 in UTC, which is 3600 seconds before the
    // test's clock. The other notes have no valid offset, so nothing is counted rather than a
    // guess.
    const std::map<std::string_view, float> secondsByNote{
        {"2027-01-15T16:30:00+05:30", 3600}, {"2027-01-15T07:30:00-03:30", 3600},
        {"2027-01-15T11:00:00", 0},          {"2027-01-15T11:00:00 00:00", 0},
        {"2027-01-15T11:00:00+00:99", 0},    {"", 0}};
    for (const auto& [note, seconds] : secondsByNote) {
        Playthrough play;
        play.Record().prestigeCurrentTime = cooldown;
        play.World().preferences.SetString(OfflineManager::lastSeenKey, note);
        play.Game().Resume();
        EXPECT_EQ(play.Record().prestigeCurrentTime, cooldown - seconds) << note;
    }
}

/// However the game dies after time away was paid, the next start has the cooldown caught up
/// once: no absence is lost and none is paid twice. Only the few seconds of play may differ.
TEST(TimeAway, OutlivesADeathRightAfterItIsPaid) {
    constexpr double absence = 8 * 3600;
    constexpr float playedSeconds = 5;
    struct Case {
        const char* title;
        // Whether the absence is found by a new start, or by the running game when it comes back.
        bool atStart;
        std::vector<std::string_view> readOnlyFolders;
        int framesBeforeDeath;
        /// The single claim, which clears the note of the time last seen.
        bool claims = false;
    };
    const std::vector<Case> cases{
        {"at start-up", true, {}, 1},
        {"at start-up while only the backup can be written", true, {"Saves"}, 0},
        {"claimed at start-up while only the backup can be written", true, {"Saves"}, 0, true},
        {"on resuming", false, {}, 30},
        {"on resuming while only the backup can be written", false, {"Saves"}, 0},
        {"while no save can be written", false, {"Saves", "BackUps"}, 30}};
    for (const Case& test : cases) {
        Playthrough play;
        auto& files = dynamic_cast<MemoryFiles&>(play.World().files);
        play.Record().prestigeCurrentTime = cooldown;
        play.RunFrames(130); // Saved.
        for (const std::string_view folder : test.readOnlyFolders) {
            files.MakeReadOnly(folder);
        }
        if (test.atStart) {
            Preferences& preferences = play.World().preferences;
            const LocalTime before{play.clock.now.local.AddSeconds(-absence),
                                   play.clock.now.utcOffsetSeconds};
            // The note is written with the clock's own offset and saved before the restart, so
            // that the new start finds an absence of eight hours.
            preferences.SetString(OfflineManager::lastSeenKey, before.ToText());
            preferences.Save();
            play.Restart();
        } else {
            play.Away(absence);
        }
        if (test.claims) {
            play.Game().Press("OfflineManager.ClaimOfflineReward");
        }
        play.RunFrames(test.framesBeforeDeath);
        // This restart stands for the death. With no frames before it, only what was written
        // during the payment itself can carry over.
        play.Restart();
        // One payment leaves 100,000 - 28,800 = 71,200. A lost absence would leave about 100,000
        // and a double one about 42,400, both far outside the 5 seconds allowed.
        EXPECT_NEAR(play.Record().prestigeCurrentTime, cooldown - absence, playedSeconds)
            << test.title;

        // Once it saves again, the next start pays nothing more.
        files.Mend();
        play.RunFrames(240);
        play.Restart();
        EXPECT_NEAR(play.Record().prestigeCurrentTime, cooldown - absence, playedSeconds)
            << test.title;
    }
}

} // namespace
} // namespace evermarch
