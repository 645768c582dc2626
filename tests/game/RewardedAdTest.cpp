/*
 * Drives the rewarded ads through named actions and reads the outcome from the log, the record and
 * the scene. A reward needs three steps in order: an ad is loaded, shown, and watched to its end.
 * A load completes only on a later frame, so its helper runs one, and watching runs enough frames
 * for the ad to finish. The tests interrupt this chain or walk it once for each of several
 * rewards.
 */
#include "script/Playthrough.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

class RewardedAdTest : public testing::Test {
protected:
    void Press(std::string_view action) { ASSERT_TRUE(play.Game().Press(action)) << action; }
    void Load() {
        Press("AdsManager.LoadRewardedAd");
        play.RunFrames(1);
    }
    // 21 frames of 0.25 seconds are 5.25 seconds of play.
    void WatchToTheEnd() { play.RunFrames(21, 0.25F); }

    Playthrough play;
};

TEST_F(RewardedAdTest, ALoadDropsTheHeldAdAndCompletesLater) {
    Load();
    Press("AdsManager.LoadRewardedAd");
    // No frame has run since the second load, so the first ad is gone and its successor is not
    // there yet.
    Press("AdsManager.ShowRewardedAdSupport");
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad not ready!");
    play.RunFrames(1);
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad loaded!");
}

TEST_F(RewardedAdTest, AFailedLoadLeavesNothingToShow) {
    play.World().settings.rewardedId.clear();
    Load();
    EXPECT_EQ(play.log.lastDebug, "Rewarded failed to load!No ad unit is set.");
    Press("AdsManager.ShowRewardedAdSupport");
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad not ready!");
}

TEST_F(RewardedAdTest, AnAdThatFailsToOpenRewardsNothing) {
    Load();
    Press("AdsManager.ShowRewardedAdGoldBoost");
    // This load succeeds while the first ad is still open. The next show therefore fails because
    // of the open ad and not for want of a loaded one.
    Load();
    Press("AdsManager.ShowRewardedAdSupport");
    EXPECT_EQ(play.log.errors,
              std::vector<std::string>{"Rewarded ad failed to open full screen content with error "
                                       ": Another ad is showing."});
    WatchToTheEnd();
    EXPECT_EQ(play.Record().diamonds, 0);
    EXPECT_EQ(play.Record().goldExpMult, 2);
}

TEST_F(RewardedAdTest, NotificationsAreLogged) {
    Load();
    Press("AdsManager.ShowRewardedAdSupport");
    // No frame has run since the press, so the payment is reported on opening, before the ad is
    // watched.
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad paid 0 XXX.");
    Press("LocalAds.Click");
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad was clicked.");
    WatchToTheEnd();
    EXPECT_EQ(play.log.lastDebug, "Rewarded ad full screen content closed.");
}

TEST_F(RewardedAdTest, EachRewardClosesItsPanelAndGrants) {
    Data& data = play.Record();
    data.stageLevel = 30;
    play.RunFrames(1);
    play.Away(600);
    const SceneObject confirmation = play.World().scene.Object("Navigation.PrePrestigeScreen");
    // Each name completes both an action and the name of a panel. The checks hold references, so
    // they see the record as it is when they are called.
    const std::vector<std::pair<std::string, std::function<bool()>>> rewards{
        {"GoldBoost", [&] { return data.goldExpTime > 0; }},
        {"DamageBoost", [&] { return data.playerStatsTime > 0; }},
        {"Training1Boost", [&] { return data.trainings[0].trainingTime > 0; }},
        {"Training4Boost", [&] { return data.trainings[3].trainingTime > 0; }},
        {"OfflineReward", [&] { return data.coins > 0; }},
        {"PrestigeReward", [&] { return confirmation.IsShown(); }}};
    for (const auto& [reward, granted] : rewards) {
        SCOPED_TRACE(reward);
        const SceneObject panel = play.World().scene.Object("Navigation.WatchAd" + reward);
        panel.Show();
        Load();
        Press("AdsManager.ShowRewardedAd" + reward);
        // Asked while the ad is still open: a grant on opening, or one left over from an earlier
        // round, would fail here.
        EXPECT_FALSE(granted());
        WatchToTheEnd();
        EXPECT_TRUE(granted());
        EXPECT_FALSE(panel.IsShown());
    }
}

} // namespace
} // namespace evermarch
