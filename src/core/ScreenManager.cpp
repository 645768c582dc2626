/*
 * Trims a canvas to the target shape by shrinking whichever side is too long.
 */
#include "core/ScreenManager.h"

namespace evermarch {

void ScreenManager::Fit(Canvas* targetCanvas) const {
    if (targetCanvas == nullptr) {
        log_.Error("Keine Canvas ausgewählt!"); // "No canvas chosen!"
        return;
    }
    // For 1080 by 2400 this is 0.45 / 0.5625 = 0.8, so the height becomes 1920.
    const float wider = targetCanvas->width / targetCanvas->height / targetAspectRatio;
    if (wider < 1) {
        targetCanvas->height *= wider;
    } else {
        targetCanvas->width /= wider;
    }
}

} // namespace evermarch
