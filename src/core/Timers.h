#pragma once

#include "core/Data.h"
#include "platform/FrameTime.h"

namespace evermarch {

/// How long most popups stay.
inline constexpr int popupSeconds = 4;

/// Runs a popup's timer for one frame, and tells whether the popup shows in it. It still does in
/// the frame in which its time runs out.
template <typename Seconds>
bool RunPopupTimer(Seconds& left, const FrameTime& time) {
    const bool running = left > 0;
    left = running ? left - time.deltaTime : 0;
    return running;
}

/// A countdown ends at a tenth of a second.
inline bool IsRunning(float countdown) {
    return countdown > 0.1F;
}

/// Runs a countdown for one frame, and tells whether it was still running. One that is not,
/// such as one that the time away took below zero, is set to exactly 0.
inline bool RunCountdown(float& left, const FrameTime& time) {
    const bool running = IsRunning(left);
    left = running ? left - time.deltaTime : 0;
    return running;
}

/// Ends the actions that a dead hero cannot take: says so while the hero is dead.
inline void SetDeadNotice(Data& data) {
    data.showYouAreDeadText = data.PlayerDeath ? popupSeconds : 0;
}

} // namespace evermarch
