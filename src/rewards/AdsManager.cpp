/*
 * Counts down two timed boosts and the support offer's cooldown each frame, and loads and shows
 * the rewarded ads. The timers live in `data_`, so starting a boost only sets its countdown; the
 * next HomeScreenAds turns that into a multiplier and into what the home screen shows. One ad is
 * held at a time, and until LoadRewardedAd has delivered it the ShowRewardedAd methods grant
 * nothing. They all go through ShowAd, which ties a watch panel to the grant that watching earns.
 */
#include "rewards/AdsManager.h"

#include "core/Methods.h"
#include "core/Timers.h"
#include "progression/PrestigeManager.h"
#include "progression/TrainingManager.h"
#include "rewards/OfflineManager.h"
#include "rewards/ShopManager.h"

#include <utility>

namespace evermarch {
namespace {

using Methods::FormatMinutesSeconds;

constexpr float boostSeconds = 1800;
constexpr int boostMultiplier = 2;
/// A boost with less time left brings the badge back.
constexpr float nearlyOver = 2;

constexpr int supportDiamonds = 2;
constexpr float supportCooldownSeconds = 300;

// Starts only from exactly 0, so a press while 600 seconds are left neither adds to them nor
// begins again. A time below zero starts nothing either, until the countdown's own step has
// cleared it.
void StartBoost(float& timeLeft) {
    if (timeLeft == 0) {
        timeLeft = boostSeconds;
    }
}

} // namespace

AdsManager::AdsManager(Data& data, Platform& platform, Grantors grantors)
    : data_(data), time_(platform.time), settings_(platform.settings), service_(platform.ads),
      log_(platform.log), grantors_(grantors), objects_(platform.scene, "AdsManager") {}

void AdsManager::HomeScreenAds() {
    RunSupportCooldown();
    // Read before the boosts run, so the badge follows the times that the last frame left.
    const bool bothRun = IsRunning(data_.goldExpTime) && IsRunning(data_.playerStatsTime);
    haveAdBoost_.SetShown(!bothRun && !haveSeenBoost_);
    RunBoost(goldBoost_);
    RunBoost(damageBoost_);
}

void AdsManager::RunSupportCooldown() {
    const bool waiting = RunCountdown(data_.adSupportTime, time_);
    supportCooldown_.SetShown(waiting);
    supportOffer_.SetShown(!waiting);
    adSupportTimeText_.SetText(FormatMinutesSeconds(data_.adSupportTime));
}

// The Boost is const, but its time and multiplier are references into `data_`, which this changes.
void AdsManager::RunBoost(const Boost& boost) {
    const bool running = RunCountdown(boost.timeLeft, time_);
    // Set anew each frame, so a doubled value cannot outlast its countdown.
    boost.multiplier = running ? boostMultiplier : 1;
    boost.homeButton.SetShown(!running);
    boost.runningMark.SetShown(running);
    // Without the check for running, a boost at rest on 0 would clear the mark each frame and the
    // badge could never be put away.
    if (running && boost.timeLeft < nearlyOver) {
        haveSeenBoost_ = false;
    }
    boost.timeText.SetText(FormatMinutesSeconds(boost.timeLeft));
}

void AdsManager::GoldExpAdsButton() {
    StartBoost(data_.goldExpTime);
}

void AdsManager::PlayerStatsAdsButton() {
    StartBoost(data_.playerStatsTime);
}

void AdsManager::LoadRewardedAd() {
    // Dropped before the request, so after a failed load ShowAd finds no ad.
    rewardedAd_.reset();
    service_.Load(settings_.rewardedId, AdRequest{settings_.adKeyword},
                  [this](std::unique_ptr<RewardedAd> ad, const std::optional<std::string>& error) {
                      if (!ad || error) {
                          log_.Debug(Text("Rewarded failed to load!", error.value_or("")));
                          return;
                      }
                      log_.Debug("Rewarded ad loaded!");
                      rewardedAd_ = std::move(ad);
                      // Takes the held ad, as `ad` is empty after the move.
                      RewardedAdEvents(*rewardedAd_);
                  });
}

void AdsManager::RewardedAdEvents(RewardedAd& ad) {
    // The returned callback keeps only a view of the line, so pass string literals, which live as
    // long as the program.
    const auto logs = [this](std::string_view line) { return [this, line] { log_.Debug(line); }; };
    const auto paid = [this](std::int64_t value, std::string_view currencyCode) {
        log_.Debug(Text("Rewarded ad paid ", value, ' ', currencyCode, '.'));
    };
    const auto failed = [this](std::string_view error) {
        log_.Error(Text("Rewarded ad failed to open full screen content with error : ", error));
    };
    ad.Notify({.paid = paid,
               .impressionRecorded = logs("Rewarded ad recorded an impression."),
               .clicked = logs("Rewarded ad was clicked."),
               .opened = logs("Rewarded ad full screen content opened."),
               .closed = logs("Rewarded ad full screen content closed."),
               .failed = failed});
}

void AdsManager::ShowAd(std::string_view panel, RewardedAd::Reward grant) {
    if (!rewardedAd_ || !rewardedAd_->CanShow()) {
        log_.Debug("Rewarded ad not ready!");
        return;
    }
    // The panel is looked up now, not when the ad ends, so its name may be a temporary text.
    rewardedAd_->Show([this, watchPanel = screens_(panel), grant = std::move(grant)] {
        log_.Debug("Give reward to player!");
        watchPanel.Hide();
        grant();
    });
}

void AdsManager::ShowRewardedAdSupport() {
    ShowAd("WatchSupportAd", [this] {
        shopAndMenu_.Hide();
        grantors_.shop.GrantDiamonds(supportDiamonds);
        // Set within the grant, so an ad that earned nothing starts no cooldown.
        data_.adSupportTime = supportCooldownSeconds;
    });
}

void AdsManager::ShowRewardedAdGoldBoost() {
    ShowAd("WatchAdGoldBoost", [this] { GoldExpAdsButton(); });
}

void AdsManager::ShowRewardedAdDamageBoost() {
    ShowAd("WatchAdDamageBoost", [this] { PlayerStatsAdsButton(); });
}

void AdsManager::ShowRewardedAdTrainingBoost(int number) {
    // Number 2 names the panel "WatchAdTraining2Boost".
    ShowAd(Text("WatchAdTraining", number, "Boost"),
           [this, number] { grantors_.trainings.StartTraining(number); });
}

void AdsManager::ShowRewardedAdOfflineReward() {
    ShowAd("WatchAdOfflineReward", [this] { grantors_.offline.ClaimOfflineReward2x(); });
}

void AdsManager::ShowRewardedAdPrestigeReward() {
    ShowAd("WatchAdPrestigeReward", [this] { grantors_.prestige.PrestigeWerbung(); });
}

} // namespace evermarch
