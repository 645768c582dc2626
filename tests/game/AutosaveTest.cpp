#include "game/SavingNotices.h"
#include "platform/MemoryFiles.h"
#include "script/Playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace evermarch {
namespace {

/// Its frames leave the clock alone, so that the saves are all that touches the disk.
class Autosave : public testing::Test {
protected:
    Autosave() { play.Game().Frame(2); }

    Playthrough play;
    MemoryFiles& files = dynamic_cast<MemoryFiles&>(play.World().files);
};

TEST_F(Autosave, ThatFailsIsTriedAgainInTheNextFrame) {
    play.Record().diamonds = 5;
    files.FailOperation(1, MemoryFiles::Fault::once);
    play.Game().Frame(2);
    EXPECT_EQ(play.log.errors.size(), 1);
    play.Game().Frame(0.01F);
    play.Restart();
    EXPECT_EQ(play.Record().diamonds, 5);
}

TEST_F(Autosave, LeavesADiskThatGoesOnFailingAloneForTheUsualTime) {
    files.FailOperation(1, MemoryFiles::Fault::forGood);
    play.Game().Frame(2);
    play.Game().Frame(0.01F);
    const std::int64_t operations = files.Operations();
    play.Game().Frame(1);
    EXPECT_EQ(files.Operations(), operations);
    play.Game().Frame(1);
    EXPECT_GT(files.Operations(), operations);
}

/// What the notices did in some seconds of play, in frames of a quarter of a second.
struct Seen {
    /// How often each came up.
    int cannotSave = 0;
    int worksAgain = 0;
    /// The longest stretch without the notice that the game cannot save, once it was first seen.
    float longestWithoutCannotSave = 0;
};

Seen NoticesIn(Playthrough& play, float seconds) {
    const SceneObject failing = play.World().scene.Object("Controller.CannotSaveNotice");
    const SceneObject working = play.World().scene.Object("Controller.SavingWorksNotice");
    Seen seen;
    bool wasFailing = failing.IsShown();
    bool wasWorking = working.IsShown();
    float without = 0;
    for (float played = 0; played < seconds; played += 0.25F) {
        play.Game().Frame(0.25F);
        seen.cannotSave += failing.IsShown() && !wasFailing ? 1 : 0;
        seen.worksAgain += working.IsShown() && !wasWorking ? 1 : 0;
        wasFailing = failing.IsShown();
        wasWorking = working.IsShown();
        without = failing.IsShown() ? 0 : without + 0.25F;
        if (seen.cannotSave > 0) {
            seen.longestWithoutCannotSave = std::max(seen.longestWithoutCannotSave, without);
        }
    }
    return seen;
}

TEST_F(Autosave, TellsThePlayerEveryMinuteWhileNoFileCanBeWritten) {
    // While the backup takes the saves, the game is still saved.
    files.MakeReadOnly("Saves");
    Seen seen = NoticesIn(play, 30);
    EXPECT_EQ(seen.cannotSave + seen.worksAgain, 0);

    files.MakeReadOnly("BackUps");
    seen = NoticesIn(play, 9);
    EXPECT_EQ(seen.cannotSave + seen.worksAgain, 0);
    seen = NoticesIn(play, 600);
    EXPECT_GE(seen.cannotSave, 10);
    EXPECT_LE(seen.longestWithoutCannotSave, 60);
    EXPECT_EQ(seen.worksAgain, 0);

    // The next save, at most two seconds later, is the first to know.
    files.Mend();
    EXPECT_EQ(NoticesIn(play, 3).worksAgain, 1);
    seen = NoticesIn(play, 120);
    EXPECT_EQ(seen.cannotSave + seen.worksAgain, 0);
    EXPECT_FALSE(play.log.errors.empty());

    // A short failure goes by unannounced.
    files.FailOperation(1, MemoryFiles::Fault::forGood);
    seen = NoticesIn(play, 6);
    files.Mend();
    Seen after = NoticesIn(play, 30);
    EXPECT_EQ(seen.cannotSave + seen.worksAgain + after.cannotSave + after.worksAgain, 0);
}

/// An idle game may be left running for days with nowhere to save. The notices alone, at the
/// real frame rate, with a save that fails every two seconds.
TEST(SavingNotices, RemindForDaysOnEnd) {
    constexpr std::int64_t frames = std::int64_t{6} * 24 * 3600 * 60;
    constexpr std::int64_t framesPerSave = 120;
    Scene scene;
    FrameTime time;
    SavingNotices notices(time, SceneScope(scene, "Controller"));
    const SceneObject cannotSave = scene.Object("Controller.CannotSaveNotice");
    std::int64_t lastSeen = 0;
    std::int64_t longestWithout = 0;
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        time.Advance(Playthrough::frameSeconds);
        if (frame % framesPerSave == 0) {
            notices.Saved(false);
        }
        notices.Run();
        if (cannotSave.IsShown()) {
            longestWithout = std::max(longestWithout, frame - lastSeen);
            lastSeen = frame;
        }
    }
    longestWithout = std::max(longestWithout, frames - lastSeen);
    EXPECT_LE(longestWithout, 61 * 60);
}

} // namespace
} // namespace evermarch
