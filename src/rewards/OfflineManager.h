#pragma once

#include "core/Data.h"
#include "platform/Platform.h"
#include "rewards/IdleReward.h"

namespace evermarch {

/// Pays for the time away: a kill for each minute, up to the market's limit.
class OfflineManager {
public:
    /// The preference that holds when the game last ran.
    static constexpr std::string_view lastSeenKey = "OfflineTime";

    OfflineManager(Data& data, Platform& platform);

    /// Measures the time away, offers its reward and lets the timers catch up.
    void start();
    /// Pausing notes the time, and so does every frame, in case the game ends unannounced.
    void SetPaused(bool paused);

    /// Whether time away was paid that no save holds yet. Until one does, the time noted since
    /// stays off the disk, so that a game that ends first is paid the whole absence again.
    bool IsPaymentUnsaved() const { return unsavedNote_.has_value(); }
    /// A save holds what was paid: the time noted may now be kept.
    void PaymentSaved();
    /// Runs the notice that follows a claim.
    void ShowOfflineReward();

    void ClaimOfflineReward();
    void ClaimOfflineReward2x();
    void ClaimOfflineReward3x();
    /// These two ask whether to pay for the triple claim, and take the question back.
    void OpenPopUp();
    void ClosePopUp();

private:
    void NoteTime();
    /// Sets the note, or deletes it when empty: in the preferences, or while a payment is unsaved
    /// in the note that waits for its save.
    void WriteNote(std::string_view note);
    /// The last time noted: the one kept back while a payment is unsaved, or else the preference.
    /// Empty when there is none.
    std::string_view Note() const;
    /// Nothing when no time was noted, or none that can be read.
    std::optional<double> SecondsAway() const;
    LargeNumber PaidMinutes(double seconds) const;
    void ComputeReward(double secondsAway);
    void ShowOffer();
    /// The reward so many times, with the market's kill power.
    IdleReward RewardTimes(int multiple) const;
    /// False when the reward was paid before.
    bool Claim(int multiple);
    bool HasHarvester() const { return data_.buildings[Building::Seelenernter].IsBought(); }

    Data& data_;
    const FrameTime& time_;
    const Clock& clock_;
    Preferences& preferences_;

    /// Only while a payment is unsaved: what the note will be once it is saved. Empty: none, as
    /// after the single claim.
    std::optional<Text> unsavedNote_;

    /// The seconds that `reward_` pays for.
    double offlineTime_ = 0;
    IdleReward reward_;
    LargeNumber monsterKilled_;
    bool unclaimed_ = false;
    /// The multiple of the last claim.
    int choosenReward_ = 0;
    LargeNumber showRewardScreenTime_;

    SceneScope objects_;
    SceneObject offlineRewardScreen_ = objects_("OfflineRewardScreen");
    SceneObject offlinePopUpScreen_ = objects_("OfflinePopUpScreen");
    SceneObject tripleOffer_ = objects_("ToDiamantOfllineReward");
    SceneGroup soulsToGet_ = objects_.Group({"SoulsToGet", "SoulsToGet2"});
    SceneObject offlineTimeText_ = objects_("offlineTimeText");
    SceneObject offlineTimeMaxText_ = objects_("offlineTimeMAXText");
    SceneObject monsterKilledText_ = objects_("monsterKilledText");
    SceneObject earnedGoldText_ = objects_("earnedGoldText");
    SceneObject earnedExpText_ = objects_("earnedExpText");
    SceneObject earnedSoulsText_ = objects_("earnedSoulsText");

    SceneObject rewardScreen_ = objects_("RewardScreen");
    SceneObject earnedGold2Text_ = objects_("earnedGold2Text");
    SceneObject earnedExp2Text_ = objects_("earnedExp2Text");
    SceneObject earnedSouls2Text_ = objects_("earnedSouls2Text");

    SceneObject watchAdOfflineReward_ = objects_.Of("Navigation")("WatchAdOfflineReward");
};

} // namespace evermarch
