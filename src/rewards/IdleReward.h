#pragma once

#include "core/Feeds.h"

namespace evermarch {

/// What kills pay that were only counted, not fought: those of the time away or of a time skip.
struct IdleReward {
    LargeNumber coins;
    LargeNumber exp;
    LargeNumber souls;
};

/// It counts for the achievements and for no quest. The souls are lost without the harvester.
inline void Earn(Data& data, const IdleReward& reward) {
    data.coins += reward.coins;
    FeedAchievement(data, AchievementKind::CoinsEarned, reward.coins);
    data.exp += reward.exp;
    if (data.buildings[Building::Seelenernter].IsBought()) {
        data.souls += reward.souls;
        FeedAchievement(data, AchievementKind::SoulsEarned, reward.souls);
    }
}

} // namespace evermarch
