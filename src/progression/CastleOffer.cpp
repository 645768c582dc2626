/*
 * Sells upgrade levels against a balance that it shares with its owner by reference. Reprice
 * stores the price in cost_, and both the markers and Buy use that stored value with the same
 * test, so a shown marker and a purchase agree as long as the balance stays the same.
 */
#include "progression/CastleOffer.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Prices.h"

namespace evermarch {

CastleOffer::CastleOffer(Data& data, Upgrade& upgrade, LargeNumber& currency,
                         const SceneScope& objects, std::string_view word, std::string_view badge)
    : data_(data), upgrade_(upgrade), currency_(currency), toBuy_(objects(word, "UpgradeToBuy")),
      badge_(badge.empty() ? toBuy_ : objects(badge)), upgradeText_(objects(word, "UpgradeText")),
      levelText_(objects(word, "UpgradeLevelText")) {}

void CastleOffer::MarkAffordable() const {
    const bool affordable = CanAffordWithMargin(currency_, cost_);
    toBuy_.SetShown(affordable);
    badge_.SetShown(affordable);
}

void CastleOffer::Reprice(std::string_view gain) {
    cost_ = PriceOf(upgrade_);
    upgradeText_.SetText(gain, "\n-", Methods::Notate(cost_));
    levelText_.SetText(upgrade_.level);
}

bool CastleOffer::Buy() {
    if (!CanAffordWithMargin(currency_, cost_)) {
        // Nothing has been changed yet, so the caller can simply skip the upgrade's effect.
        return false;
    }
    VillagerPurchase(data_);
    Raise(upgrade_.level);
    currency_ -= cost_;
    return true;
}

} // namespace evermarch
