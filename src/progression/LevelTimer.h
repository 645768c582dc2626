#pragma once

#include "core/Counting.h"
#include "core/Data.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "platform/Scene.h"

// How trainings and pets level: time fills a timer, and the player collects the level.

namespace evermarch {

inline bool IsFull(const LevelTime& timer) {
    return timer.currentTime >= timer.timeToLevelUp;
}

inline float FillOf(const LevelTime& timer) {
    return Methods::Fill(timer.currentTime, timer.timeToLevelUp);
}

/// Cuts the time back to exactly full, and tells whether it had run past that.
inline bool ClampTimer(LevelTime& timer) {
    const bool past = timer.currentTime > timer.timeToLevelUp;
    if (past) {
        timer.currentTime = timer.timeToLevelUp;
    }
    return past;
}

/// Turns a timer that is exactly full into a level, and starts the next, longer one.
inline void CollectLevel(Data& data, QuestKind quest, LevelTime& timer, LargeNumber& level) {
    if (timer.currentTime != timer.timeToLevelUp) {
        return;
    }
    FeedQuest(data, quest);
    level += 1;
    timer.currentTime = 0;
    Raise(timer.timeToLevelUp, timer.baseTime);
}

/// Level 0 gains nothing; the curve begins with level 1.
inline LargeNumber TrainedGain(LargeNumber base, LargeNumber growth, LargeNumber level) {
    return level == 0 ? LargeNumber() : base * Pow(growth, level);
}

} // namespace evermarch
