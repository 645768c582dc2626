#include "core/Bobbing.h"

#include <gtest/gtest.h>

#include <vector>

namespace evermarch {
namespace {

/// The heights after each of ten frames of half a second, at 20 units a second up to 30 above
/// the start.
std::vector<float> Heights(float startHeight, bool takeUnknownStart) {
    Scene scene;
    const SceneObject object = scene.Object("Controller.moveObjectHome");
    object.SetPosition({0, startHeight, 0});
    Bobbing bobbing(object, 30, 20);
    FrameTime time;
    std::vector<float> heights;
    for (int frame = 0; frame < 10; ++frame) {
        time.Advance(0.5F);
        if (takeUnknownStart) {
            bobbing.TakeStartIfUnknown();
        }
        bobbing.Run(time);
        heights.push_back(object.Position().y);
    }
    return heights;
}

TEST(Bobbing, GoesUpAndDownFromItsStart) {
    EXPECT_EQ(Heights(5, false), (std::vector<float>{15, 25, 35, 25, 15, 5, 15, 25, 35, 25}));
    EXPECT_EQ(Heights(5, true), Heights(5, false));
    EXPECT_EQ(Heights(0, false), (std::vector<float>{10, 20, 30, 20, 10, 0, 10, 20, 30, 20}));
}

TEST(Bobbing, AStartOfZeroIsTakenFromTheHeightAfterTheFirstStep) {
    EXPECT_EQ(Heights(0, true), (std::vector<float>{10, 20, 30, 40, 30, 20, 10, 20, 30, 40}));
}

} // namespace
} // namespace evermarch
