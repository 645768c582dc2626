#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace evermarch {

struct AdRequest {
    std::string keyword;
};

/// What an ad tells of its showing. A handler may be left empty.
struct AdNotifications {
    std::function<void(std::int64_t value, std::string_view currencyCode)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(std::string_view error)> failed;
};

/// A loaded ad, which can be shown once. Whoever drops it destroys it.
class RewardedAd {
public:
    using Reward = std::function<void()>;

    virtual ~RewardedAd() = default;

    virtual void Notify(AdNotifications notifications) = 0;
    virtual bool CanShow() const = 0;
    /// `reward` runs once, if the player watches to the end.
    virtual void Show(Reward reward) = 0;
};

/// Supplies the ads that a player watches for a reward. Every callback runs on the game's thread,
/// between two frames.
class RewardedAds {
public:
    using Loaded = std::function<void(std::unique_ptr<RewardedAd> ad,
                                      const std::optional<std::string>& error)>;

    virtual ~RewardedAds() = default;

    /// Returns at once; `loaded` later gets the ad or an error.
    virtual void Load(std::string_view unitId, const AdRequest& request, Loaded loaded) = 0;
};

} // namespace evermarch
