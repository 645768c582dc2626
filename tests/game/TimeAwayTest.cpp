#include "rewards/OfflineManager.h"
#include "script/Playthrough.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

constexpr float cooldown = 100'000;

TEST(TimeAway, SleepCountsOnceFromTheLastFrame) {
    Playthrough play;
    play.RunFrames(1);
    play.Record().prestigeCurrentTime = cooldown;
    play.clock.now.local = play.clock.now.local.AddSeconds(600);
    play.Game().WakeFromSleep();
    play.Game().WakeFromSleep();
    EXPECT_EQ(play.Record().prestigeCurrentTime, cooldown - 600);
}

TEST(TimeAway, IsReadFromTheNoteWithItsOffsetOrNotAtAll) {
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

} // namespace
} // namespace evermarch
