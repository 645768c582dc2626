#pragma once

#include "platform/Log.h"

namespace evermarch {

/// The size of the canvas, in pixels. It lies in the middle of the screen.
struct Canvas {
    float width = 0;
    float height = 0;
};

/// Keeps the canvas upright at 9:16 on a screen of any shape.
class ScreenManager {
public:
    static constexpr float targetAspectRatio = 0.5625F;

    explicit ScreenManager(Log& log) : log_(log) {}

    /// Shortens or narrows a canvas that comes in as large as the screen.
    void Fit(Canvas* targetCanvas) const;

private:
    Log& log_;
};

} // namespace evermarch
