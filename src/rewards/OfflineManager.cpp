/*
 * Turns the time since the last note into a reward, offers it, and pays it once in a single,
 * double or triple claim. `start` measures the absence, holds new notes back in `unsavedNote_`,
 * computes and shows the offer, and then lets CatchUp move the timers. PaymentSaved has to follow
 * the save that holds all this, as only then does the note reach the preferences. `reward_` leaves
 * out the kill power, which RewardTimes applies to the offer, the claim and the notice alike.
 */
#include "rewards/OfflineManager.h"

#include "core/CoinTier.h"
#include "core/Feeds.h"
#include "core/HeroTotals.h"
#include "core/Methods.h"
#include "core/Prices.h"
#include "core/TimeUnits.h"
#include "core/Timers.h"
#include "rewards/CatchUp.h"

#include <cmath>
#include <utility>

namespace evermarch {
namespace {

using Methods::FormatDuration;
using Methods::Notate;

constexpr int shortestAbsenceShown = 60;
constexpr int tripleClaimPrice = 5;

} // namespace

OfflineManager::OfflineManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), clock_(platform.clock), preferences_(platform.preferences),
      objects_(platform.scene, "OfflineManager") {
    objects_("triplePriceText").SetText(tripleClaimPrice);
}

void OfflineManager::start() {
    const std::optional<double> away = SecondsAway();
    if (!away) {
        offlineRewardScreen_.Hide();
        return;
    }
    // From here WriteNote writes to memory instead of the preferences, so this must precede
    // NoteTime. It must also follow SecondsAway, because it replaces any note that was kept back.
    unsavedNote_.emplace();
    NoteTime(); // No second counts twice, even if another resume comes before the next frame.

    ComputeReward(*away);
    ShowOffer();
    FeedQuest(data_, QuestKind::OfflineTime, *away);
    if (HasHarvester()) {
        // Counts this absence alone, while the offer may also hold time from an earlier one that
        // is still waiting.
        FeedEquippedItems(data_, PaidMinutes(*away) * data_.soulsPerKill);
    }
    CatchUp(data_, *away);
}

void OfflineManager::SetPaused(bool paused) {
    if (paused) {
        NoteTime();
        // While a payment is unsaved, the time just noted is not part of what this saves.
        preferences_.Save();
    } else if (SecondsAway()) {
        start();
    }
}

void OfflineManager::PaymentSaved() {
    if (!unsavedNote_) {
        return;
    }
    // Copied first, as the reset destroys it. With `unsavedNote_` empty, WriteNote then reaches
    // the preferences.
    const Text note = *unsavedNote_;
    unsavedNote_.reset();
    WriteNote(note);
    preferences_.Save();
}

void OfflineManager::NoteTime() {
    WriteNote(clock_.Now().ToText());
}

void OfflineManager::WriteNote(std::string_view note) {
    if (unsavedNote_) {
        unsavedNote_ = Text(note);
    } else if (note.empty()) {
        preferences_.Delete(lastSeenKey);
    } else {
        preferences_.SetString(lastSeenKey, note);
    }
}

std::string_view OfflineManager::Note() const {
    return unsavedNote_ ? unsavedNote_->View() : preferences_.GetString(lastSeenKey);
}

// A clock that was set back gives 0, not a negative absence.
std::optional<double> OfflineManager::SecondsAway() const {
    const std::optional<LocalTime> lastSeen = LocalTime::Parse(Note());
    if (!lastSeen) {
        return std::nullopt;
    }
    // The note has no fraction of a second, so that of now is dropped too.
    return std::max(std::floor(clock_.Now().Utc().SecondsSince(lastSeen->Utc())), 0.0);
}

LargeNumber OfflineManager::PaidMinutes(double seconds) const {
    // With a limit of 3600 seconds, 7200 seconds away pay 60 minutes.
    return std::min<double>(seconds, data_.offlineTimeMax) / secondsPerMinute;
}

void OfflineManager::ComputeReward(double secondsAway) {
    // An offer still open and unclaimed is added to: 600 seconds waiting and 300 new ones make
    // 900, up to the limit. This has to be read before the screen is shown below, or a closed
    // offer would count as open.
    const double waiting = unclaimed_ && offlineRewardScreen_.IsShown() ? offlineTime_ : 0;
    if (secondsAway >= shortestAbsenceShown) {
        offlineRewardScreen_.Show();
    }
    offlineTime_ = std::min<double>(waiting + secondsAway, data_.offlineTimeMax);

    const LargeNumber minutes = PaidMinutes(offlineTime_);
    reward_ = {.coins = minutes * data_.einwohnerBoost * IdleCoinsPerKill(data_, data_.stageLevel),
               .exp = minutes * IdleExpPerKill(data_, data_.stageLevel),
               .souls = minutes * data_.soulsPerKill};
    // Only the kill count is rounded: 90 seconds pay for 1.5 kills but count as 2.
    monsterKilled_ = std::nearbyint(minutes.ToDouble());
    unclaimed_ = true;
    showRewardScreenTime_ = 0; // The last claim's notice would go on with amounts not yet paid.
}

void OfflineManager::ShowOffer() {
    const IdleReward single = RewardTimes(1);
    data_.coinOfflineRewardAnzeige = single.coins;

    offlineTimeText_.SetText(FormatDuration(offlineTime_));
    offlineTimeMaxText_.SetText(FormatDuration(data_.offlineTimeMax));
    monsterKilledText_.SetText(Notate(monsterKilled_ * data_.currentKillPower));
    // The record's divisor is still that of the reward before.
    earnedGoldText_.SetText(Notate(InOwnTier(single.coins)));
    earnedExpText_.SetText(Notate(single.exp));
    earnedSoulsText_.SetText(Notate(single.souls));
    soulsToGet_.SetShown(HasHarvester());
    tripleOffer_.SetShown(CanAfford(data_.diamonds, tripleClaimPrice));
}

IdleReward OfflineManager::RewardTimes(int multiple) const {
    const LargeNumber power = data_.currentKillPower;
    return {.coins = multiple * reward_.coins * power,
            .exp = multiple * reward_.exp * power,
            .souls = multiple * reward_.souls * power};
}

bool OfflineManager::Claim(int multiple) {
    offlineRewardScreen_.Hide();
    // Takes the claim and clears it in one step, so a second press only hides the screen.
    if (!std::exchange(unclaimed_, false)) {
        return false;
    }
    Earn(data_, RewardTimes(multiple));
    choosenReward_ = multiple;
    showRewardScreenTime_ = popupSeconds;
    return true;
}

void OfflineManager::ClaimOfflineReward() {
    if (Claim(1)) {
        // Takes the noted time away, so that this absence is not measured again. If the payment is
        // still unsaved, the empty note waits, and PaymentSaved deletes the preference.
        WriteNote({});
        preferences_.Save();
    }
}

void OfflineManager::ClaimOfflineReward2x() {
    Claim(2);
}

void OfflineManager::ClaimOfflineReward3x() {
    // Checked again here, as the diamonds may have been spent since the question was opened.
    if (!CanAfford(data_.diamonds, tripleClaimPrice)) {
        return;
    }
    // The price is taken only if the claim paid, so a reward claimed before costs nothing.
    if (Claim(3)) {
        data_.diamonds -= tripleClaimPrice;
    }
    offlinePopUpScreen_.Hide();
}

void OfflineManager::OpenPopUp() {
    if (CanAfford(data_.diamonds, tripleClaimPrice)) {
        offlinePopUpScreen_.Show();
        offlineRewardScreen_.Show();
    }
}

void OfflineManager::ClosePopUp() {
    watchAdOfflineReward_.Hide();
    offlinePopUpScreen_.Hide();
    offlineRewardScreen_.Show();
}

void OfflineManager::ShowOfflineReward() {
    rewardScreen_.SetShown(RunPopupTimer(showRewardScreenTime_, time_));
    // Nothing has been claimed since launch, so there are no amounts to show.
    if (choosenReward_ == 0) {
        return;
    }
    const IdleReward reward = RewardTimes(choosenReward_);
    earnedGold2Text_.SetText("+ ", Notate(reward.coins / data_.coinDivisonFaktorOfflineReward));
    earnedExp2Text_.SetText("+ ", Notate(reward.exp));
    earnedSouls2Text_.SetText("+ ", Notate(reward.souls));
}

} // namespace evermarch
