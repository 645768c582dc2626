/*
 * Checks two settings by their effect on the music player, the scene and the device. Music must
 * follow both the pausing of the app and its own switch, and once switched off it must stay off
 * through time away and a restart.
 */
#include "script/Playthrough.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

TEST(Music, FollowsTheAppAndItsSwitch) {
    Playthrough play;
    EXPECT_TRUE(play.music.playing);
    play.Game().Pause();
    EXPECT_FALSE(play.music.playing);
    play.Game().Resume();
    // Resuming is given a frame before the music is checked, whereas pausing has to silence it at
    // once.
    play.RunFrames(1);
    EXPECT_TRUE(play.music.playing);

    play.Game().Press("SoundManager.SwitchMusicONOFF");
    play.RunFrames(1);
    EXPECT_FALSE(play.music.playing);
    play.Away(10);
    EXPECT_FALSE(play.music.playing);
    play.Restart();
    play.RunFrames(1);
    EXPECT_FALSE(play.music.playing);
}

TEST(PrivacyPolicy, IsAWebPageOnlyWhereAnAddressIsSet) {
    Playthrough play;
    const SceneObject ownPage = play.World().scene.Object("Navigation.PrivacyPopUp");
    play.Game().Press("SettingsManager.PrivacyPolicyLink");
    EXPECT_TRUE(ownPage.IsShown());

    // Leaves the game's own page first, so that the last check would notice if the link opened it
    // again.
    play.Game().Press("Navigation.Navigate", "Settings");
    play.World().settings.privacyPolicyAddress = "https://example.org/privacy";
    play.Game().Press("SettingsManager.PrivacyPolicyLink");
    EXPECT_FALSE(ownPage.IsShown());
    EXPECT_EQ(play.device.openedPages, std::vector<std::string>{"https://example.org/privacy"});
}

} // namespace
} // namespace evermarch
