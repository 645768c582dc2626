/*
 * Plays a rewarded ad as a card of the game's own, timed by `Run`. `Load` only queues a request;
 * the next `Run` answers it with an ad or an error, and showing that ad leads back to `Open`,
 * which fills `showing_`. That optional is the whole state of a showing: `Run` adds time to it,
 * and `Close` empties it, whether the time ran out or the card was closed early.
 */
#include "platform/LocalAds.h"

#include <cmath>
#include <utility>

namespace evermarch {
namespace {

/// Nobody pays for the game's own card. This is the currency code for "none".
constexpr std::string_view noCurrency = "XXX";

template <typename Handler, typename... Arguments>
void Tell(const Handler& handler, const Arguments&... arguments) {
    if (handler) {
        handler(arguments...);
    }
}

} // namespace

class LocalAds::Ad final : public RewardedAd {
public:
    explicit Ad(LocalAds& service) : service_(service) {}

    void Notify(AdNotifications notifications) override {
        notifications_ = std::move(notifications);
    }

    bool CanShow() const override { return !spent_; }

    void Show(Reward reward) override {
        if (std::exchange(spent_, true)) {
            Tell(notifications_.failed, "The ad was shown before.");
        } else {
            service_.Open(notifications_, std::move(reward));
        }
    }

private:
    LocalAds& service_;
    AdNotifications notifications_;
    bool spent_ = false;
};

void LocalAds::Load(std::string_view unitId, const AdRequest& /*request*/, Loaded loaded) {
    loading_.push_back({.hasUnit = !unitId.empty(), .loaded = std::move(loaded)});
}

void LocalAds::Run(float seconds) {
    CompleteLoads();
    if (!showing_) {
        return;
    }
    showing_->watched += seconds;
    if (showing_->watched < adSeconds) {
        ShowProgress(showing_->watched);
        return;
    }
    // The reward is taken out before it is called and comes before `closed`. Closing the card
    // early drops it uncalled.
    Tell(std::exchange(showing_->reward, nullptr));
    Close();
}

void LocalAds::CompleteLoads() {
    // Taken out first, since a callback may ask for the next ad.
    for (const Loading& load : std::exchange(loading_, {})) {
        if (load.hasUnit) {
            load.loaded(std::make_unique<Ad>(*this), std::nullopt);
        } else {
            load.loaded(nullptr, "No ad unit is set.");
        }
    }
}

void LocalAds::Open(const AdNotifications& notifications, RewardedAd::Reward reward) {
    if (showing_) {
        Tell(notifications.failed, "Another ad is showing.");
        return;
    }
    showing_ = Showing{.notifications = notifications, .reward = std::move(reward)};
    ShowProgress(0);
    card_.Show();
    Tell(notifications.opened);
    Tell(notifications.impressionRecorded);
    Tell(notifications.paid, 0, noCurrency);
}

void LocalAds::ShowProgress(float watched) {
    progressFill_.SetFill(watched / adSeconds);
    // Rounded up: after 0.5 seconds it shows 5, after 4.2 it shows 1. It does not reach 0, because
    // `Run` closes the card at 5 seconds.
    secondsLeftText_.SetText(static_cast<int>(std::ceil(adSeconds - watched)));
}

void LocalAds::Click() {
    if (showing_) {
        Tell(showing_->notifications.clicked);
    }
}

void LocalAds::Close() {
    // `showing_` is already empty when `closed` runs, so that handler may show another ad at once.
    // Without a card up, nothing happens.
    if (const std::optional<Showing> ended = std::exchange(showing_, std::nullopt)) {
        card_.Hide();
        Tell(ended->notifications.closed);
    }
}

} // namespace evermarch
