/*
 * Adds granted diamonds to the record and starts the notice's timer there, which the per-frame run
 * works off while showing the amount granted last.
 */
#include "rewards/ShopManager.h"

#include "core/Timers.h"

namespace evermarch {

ShopManager::ShopManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "ShopManager") {}

void ShopManager::ShopManagerRun() {
    diamantRewardText_.SetText("+ ", diamantReward_.ToText());
    showDiamantReward_.SetShown(RunPopupTimer(data_.diamantRewardTime, time_));
}

void ShopManager::GrantDiamonds(LargeNumber amount) {
    // Replaces the amount shown, so a second grant during the notice does not show the sum.
    diamantReward_ = amount;
    data_.diamonds += amount;
    data_.diamantRewardTime = popupSeconds;
}

} // namespace evermarch
