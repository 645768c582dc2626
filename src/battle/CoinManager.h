#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

#include <vector>

namespace evermarch {

/// Chooses the coin in which each amount is shown, and announces the first silver, gold and
/// platinum. Kupfer is copper, Silber silver and Münze coin.
class CoinManager {
public:
    CoinManager(Data& data, Platform& platform);

    void CoinManagerRun();

private:
    struct ShownAmount {
        const LargeNumber* amount;
        LargeNumber* divisor;
        /// The four coins, for each place where the amount stands.
        std::vector<SceneGroup> iconSets;
    };

    void Follow(const LargeNumber& amount, LargeNumber& divisor,
                std::initializer_list<std::string_view> iconSets);
    void AnnounceNewCoin();

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    std::vector<ShownAmount> amounts_;
    SceneObject newCoinScreen_ = objects_("showNewCoinScreen");
    SceneObject headlineText_ = objects_("headlineText");
    /// Links and Rechts: on the popup's left and right.
    SceneGroup oldCoin_ = objects_.Group({"kupferLinks", "silberLinks", "goldLinks"});
    SceneGroup newCoin_ = objects_.Group({"silberRechts", "goldRechts", "platinRechts"});
};

} // namespace evermarch
