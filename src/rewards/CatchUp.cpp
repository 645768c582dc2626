/*
 * Applies the seconds away to the saved timers in one go: countdowns lose them, minions on a quest
 * gain them, and the soul forge turns its fill into output.
 */
#include "rewards/CatchUp.h"

#include "core/Timers.h"

#include <span>

namespace evermarch {
namespace {

void WorkSoulForge(Forge& forge, float limit, double secondsAway) {
    if (limit <= 0 || forge.fill <= 0) {
        return;
    }
    // The forge works no longer than the limit: with a limit of 3600, two hours away count as 3600
    // seconds.
    const LargeNumber seconds = std::min<LargeNumber>(limit, secondsAway);
    if (forge.fill < seconds) {
        forge.toGetButton += forge.fill * forge.toGet;
        forge.fill = 0;
    } else {
        forge.toGetButton += seconds * forge.toGet;
        forge.fill = std::max<LargeNumber>(forge.fill - seconds * forge.toGetUpgrade.level, 0);
    }
}

} // namespace

void CatchUp(Data& data, double secondsAway) {
    const auto seconds = static_cast<float>(secondsAway);
    // The last training has no period of its own.
    for (Training& training : std::span(data.trainings).first(trainingCount - 1)) {
        training.trainingTime -= seconds;
    }
    data.prestigeCurrentTime -= seconds;
    data.rebirthCurrentTime -= seconds;
    for (Minion& minion : data.minions) {
        if (minion.onQuest) {
            minion.currentTime += secondsAway;
        }
    }
    WorkSoulForge(data.soulForge, data.offlineTime, secondsAway);
    // A timer at rest stays at 0 instead of being driven below it, since a boost can only be
    // started from exactly 0.
    for (float* left : {&data.goldExpTime, &data.playerStatsTime, &data.adSupportTime}) {
        *left = IsRunning(*left) ? *left - seconds : 0;
    }
}

} // namespace evermarch
