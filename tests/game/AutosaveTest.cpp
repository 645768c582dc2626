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

} // namespace
} // namespace evermarch
