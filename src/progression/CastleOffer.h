#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// The next level of an upgrade that is paid with souls or soul stones: its price, its button
/// and its purchase. The markers and the purchase go by the price of the last `Reprice`.
class CastleOffer {
public:
    /// `word` begins the names of its objects. A `badge` shows along with the button's highlight.
    CastleOffer(Data& data, Upgrade& upgrade, LargeNumber& currency, const SceneScope& objects,
                std::string_view word, std::string_view badge = {});

    void MarkAffordable() const;
    /// Works out the price, and writes it under the `gain` that it buys.
    void Reprice(std::string_view gain);

    /// Pays for one level and draws a villager. What the level brings is up to the caller.
    [[nodiscard]] bool Buy();

private:
    Data& data_;
    Upgrade& upgrade_;
    LargeNumber& currency_;
    LargeNumber cost_;

    SceneObject toBuy_;
    SceneObject badge_;
    SceneObject upgradeText_;
    SceneObject levelText_;
};

} // namespace evermarch
