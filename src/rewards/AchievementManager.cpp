#include "rewards/AchievementManager.h"

#include "core/Methods.h"

namespace evermarch {

AchievementManager::AchievementManager(Data& data, Platform& platform)
    : data_(data), objects_(platform.scene, "AchievementManager") {}

void AchievementManager::AchievementBoost() {
    float levels = 0;
    for (const Achievement& achievement : data_.achievements) {
        levels += achievement.level;
    }
    const LargeNumber gained = levels - static_cast<float>(allAchievementKinds.size());
    data_.achievementBoost = gained <= 0 ? 1 : 1 + gained / 100 / 2;
    achievementBoostText_.SetText("+", Methods::Notate(gained / 2), "%");
}

} // namespace evermarch
