#pragma once

#include "platform/RewardedAds.h"
#include "platform/Scene.h"

#include <vector>

namespace evermarch {

/// The ad service that needs no network: its one ad is a card of the game's own.
class LocalAds final : public RewardedAds {
public:
    static constexpr float adSeconds = 5;

    explicit LocalAds(Scene& scene) : objects_(scene, "LocalAds") {}

    /// Fails without a unit identifier. The card is the same whatever the request.
    void Load(std::string_view unitId, const AdRequest& request, Loaded loaded) override;

    /// Completes the loads and plays the card on. It runs before each frame, so an ad waits while
    /// the app is in the background.
    void Run(float seconds);

    // The card's two controls.
    void Click();
    void Close();

private:
    class Ad;

    struct Loading {
        bool hasUnit = false;
        Loaded loaded;
    };

    /// It has its own copies, and so plays on when the ad is destroyed.
    struct Showing {
        AdNotifications notifications;
        RewardedAd::Reward reward;
        float watched = 0;
    };

    void CompleteLoads();
    void Open(const AdNotifications& notifications, RewardedAd::Reward reward);
    void ShowProgress(float watched);

    std::vector<Loading> loading_;
    std::optional<Showing> showing_;

    SceneScope objects_;
    SceneObject card_ = objects_("Card");
    SceneObject progressFill_ = objects_("progressFill");
    SceneObject secondsLeftText_ = objects_("secondsLeftText");
};

} // namespace evermarch
