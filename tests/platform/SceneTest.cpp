/*
 * Checks that a scene holds one object per name, whoever asks for it, and that it reports an
 * object only when its state has really changed.
 */
#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

std::vector<std::string> Touched(Scene& scene) {
    std::vector<std::string> names;
    // Taking the touched objects also clears the list, so the next call tells only what changed
    // since.
    scene.TakeTouched([&](const SceneState& state) { names.push_back(state.name); });
    return names;
}

TEST(Scene, TwoClassesThatAskForOneNameShareTheObject) {
    Scene scene;
    const SceneGroup enemies = SceneScope(scene, "BattleManager").Family(3, "Enemy");
    const SceneObject second = scene.Object("BattleManager.Enemy2");
    // The family counts from 1, so 2 shows Enemy2, and 0 shows none at all.
    enemies.ShowOnly(2);
    EXPECT_TRUE(second.IsShown());
    enemies.ShowOnly(0);
    EXPECT_FALSE(second.IsShown());
    EXPECT_EQ(scene.Find("BattleManager.Enemy4"), nullptr);
}

TEST(Scene, ReportsAChangedObjectOnceAndARewrittenOneNever) {
    Scene scene;
    const SceneObject label = scene.Object("A.label");
    label.SetText("LvL ", 7);
    label.Show();
    // A new object is hidden already, so this changes nothing and is not reported.
    scene.Object("A.other").Hide();
    EXPECT_EQ(Touched(scene), std::vector<std::string>{"A.label"});

    // The same text as the pieces "LvL " and 7 gave before.
    label.SetText("LvL 7");
    EXPECT_TRUE(Touched(scene).empty());
}

} // namespace
} // namespace evermarch
