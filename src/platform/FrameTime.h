#pragma once

namespace evermarch {

/// Game time, which moves only with the frames.
struct FrameTime {
    /// A stall longer than this is not made up for.
    static constexpr float longestFrame = 1.0F / 3;

    /// The seconds that this frame stands for.
    float deltaTime = 0;
    double sinceStart = 0;
    /// The frames a second that the game asks of its host.
    int targetFrameRate = 60;

    void Advance(float seconds) {
        deltaTime = seconds;
        sinceStart += seconds;
    }
};

} // namespace evermarch
