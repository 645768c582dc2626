#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

class OfflineManager;
class PrestigeManager;
class ShopManager;
class TrainingManager;

/// The two timed boosts, and the rewards for watching an ad.
class AdsManager {
public:
    /// Those who grant what an ad has earned.
    struct Grantors {
        ShopManager& shop;
        TrainingManager& trainings;
        OfflineManager& offline;
        PrestigeManager& prestige;
    };

    AdsManager(Data& data, Platform& platform, Grantors grantors);

    void AdsManagerRun() { HomeScreenAds(); }

    /// Each starts its boost, unless that runs.
    void GoldExpAdsButton();
    void PlayerStatsAdsButton();
    /// Takes the badge away until a boost next runs out.
    void MarkBoostSeen() { haveSeenBoost_ = true; }

    /// Drops the ad that is held, and asks for a new one.
    void LoadRewardedAd();
    /// Has all that happens to the ad logged.
    void RewardedAdEvents(RewardedAd& ad);

    /// Only the lock on the shop's offer keeps the player from it during the cooldown.
    void ShowRewardedAdSupport();
    // The watch panels of these stay closed, as their locations grant at once.
    void ShowRewardedAdGoldBoost();
    void ShowRewardedAdDamageBoost();
    void ShowRewardedAdTrainingBoost(int number);
    void ShowRewardedAdOfflineReward();
    void ShowRewardedAdPrestigeReward();

private:
    struct Boost {
        float& timeLeft;
        int& multiplier;
        SceneObject homeButton;
        SceneObject runningMark;
        SceneObject timeText;
    };

    void HomeScreenAds();
    void RunSupportCooldown();
    void RunBoost(const Boost& boost);
    /// Watching to the end closes the watch panel of that name, and runs `grant`.
    void ShowAd(std::string_view panel, RewardedAd::Reward grant);

    Data& data_;
    const FrameTime& time_;
    const Settings& settings_;
    RewardedAds& service_;
    Log& log_;
    Grantors grantors_;

    bool haveSeenBoost_ = false;
    std::unique_ptr<RewardedAd> rewardedAd_;

    SceneScope objects_;
    Boost goldBoost_{data_.goldExpTime, data_.goldExpMult, objects_("HomeGoldButton"),
                     objects_("ActiveExp"), objects_("goldExpTimeText")};
    Boost damageBoost_{data_.playerStatsTime, data_.playerStatsMult, objects_("HomeDpsButton"),
                       objects_("ActiveDps"), objects_("playerStatsTimeText")};
    SceneObject haveAdBoost_ = objects_("HaveAdBoost");
    SceneObject supportOffer_ = objects_("ShowDiamond");
    SceneGroup supportCooldown_ = objects_.Group({"HaveAdSupport", "ShowTimer", "BlockButton"});
    SceneObject adSupportTimeText_ = objects_("adSupportTimeText");

    SceneScope screens_ = objects_.Of("Navigation");
    SceneGroup shopAndMenu_ = screens_.Group({"ShopScreen", "MenuScreen"});
};

} // namespace evermarch
