#include "platform/MemoryFiles.h"
#include "script/Playthrough.h"

#include <gtest/gtest.h>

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

/// How often each notice came up in `seconds` of play, in frames of a quarter of a second.
std::pair<int, int> NoticesIn(Playthrough& play, float seconds) {
    const SceneObject failing = play.World().scene.Object("Controller.CannotSaveNotice");
    const SceneObject working = play.World().scene.Object("Controller.SavingWorksNotice");
    std::pair<int, int> shown;
    bool wasFailing = failing.IsShown();
    bool wasWorking = working.IsShown();
    for (float played = 0; played < seconds; played += 0.25F) {
        play.Game().Frame(0.25F);
        shown.first += failing.IsShown() && !wasFailing ? 1 : 0;
        shown.second += working.IsShown() && !wasWorking ? 1 : 0;
        wasFailing = failing.IsShown();
        wasWorking = working.IsShown();
    }
    return shown;
}

TEST_F(Autosave, TellsThePlayerOnceWhenNoFileCanBeWrittenForTenSeconds) {
    // While the backup takes the saves, the game is still saved.
    files.MakeReadOnly("Saves");
    EXPECT_EQ(NoticesIn(play, 30), std::pair(0, 0));

    files.MakeReadOnly("BackUps");
    EXPECT_EQ(NoticesIn(play, 9), std::pair(0, 0));
    EXPECT_EQ(NoticesIn(play, 60), std::pair(1, 0));
    files.Mend();
    EXPECT_EQ(NoticesIn(play, 30), std::pair(0, 1));
    EXPECT_FALSE(play.log.errors.empty());

    // A short failure goes by unannounced.
    files.FailOperation(1, MemoryFiles::Fault::forGood);
    EXPECT_EQ(NoticesIn(play, 6), std::pair(0, 0));
    files.Mend();
    EXPECT_EQ(NoticesIn(play, 30), std::pair(0, 0));
}

} // namespace
} // namespace evermarch
