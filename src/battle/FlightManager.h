#pragma once

#include "platform/Platform.h"

#include <vector>

namespace evermarch {

/// How the pictures of one reward fly. The points count from the canvas's top left, with y up.
struct FlightPlan {
    std::string_view className;
    Vector3 startPoint;
    Vector3 endPoint;
    /// The direction in which the path bends, and the range from which each copy draws how far.
    Vector3 bend;
    float minArc = 0;
    float maxArc = 0;
    int numberOfCoins = 1;
    /// In units a second along the straight line.
    float flightSpeed = 1400;
};

/// Each flies from the enemy to its counter in the header.
inline constexpr Vector3 enemyCentre{790, -1060};
// clang-format off
inline constexpr FlightPlan coinFlight{"CoinAnimationManager", enemyCentre, {222, -160}, {0, 1}, -500, -100};
inline constexpr FlightPlan expFlight {"ExpAnimationManager",  enemyCentre, {630,  -96}, {1, 0}, -400,  400};
inline constexpr FlightPlan soulFlight{"SoulAnimationManager", enemyCentre, {742,  -34}, {0, 1},  100,  500};
// clang-format on

/// The pictures of one reward on their way to its counter. They are only a show: nothing waits
/// for them, and nothing of them is saved.
class FlightManager {
public:
    /// Enough for a kill in every other frame. Beyond that the oldest copy is flown anew.
    static constexpr int copyCount = 24;

    FlightManager(const FlightPlan& plan, Platform& platform);

    /// Sends off `numberOfCoins` copies, one after the other, beside those that still fly.
    void StartAnimation();
    /// Carries on all flights, after the steps of the frame.
    void Run();

private:
    struct Flight {
        SceneObject copy;
        float arc = 0;
        double startTime = 0;
        /// The copies of the same start that have yet to leave.
        int followers = 0;
    };

    void CoinFlightRoutine(int copies);
    void MoveCoin(const Flight& flight) const;
    float Age(const Flight& flight) const;

    FlightPlan plan_;
    float length_;
    const FrameTime& time_;
    Random& random_;

    SceneScope objects_;
    /// Shown while anything flies.
    SceneObject coinContainer_ = objects_("coinContainer");
    /// Used in turn.
    std::vector<Flight> flights_;
    std::size_t next_ = 0;
};

} // namespace evermarch
