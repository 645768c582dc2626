/*
 * A start sends one copy off and notes how many are to follow. The frame step lets each copy start
 * its successor and moves the visible ones along a bent path. Positions come from the time since
 * the start, so the frame rate does not change how long a flight takes.
 */
#include "battle/FlightManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace evermarch {
namespace {

constexpr float secondsBetweenCopies = 0.1F;

float Distance(Vector3 from, Vector3 to) {
    return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace

FlightManager::FlightManager(const FlightPlan& plan, Platform& platform)
    : plan_(plan), length_(Distance(plan.startPoint, plan.endPoint)), time_(platform.time),
      random_(platform.random), objects_(platform.scene, plan.className) {
    for (const SceneObject& copy : objects_.Family(copyCount, "coinPrefab")) {
        flights_.push_back({copy});
    }
}

void FlightManager::StartAnimation() {
    CoinFlightRoutine(plan_.numberOfCoins);
}

void FlightManager::Run() {
    for (Flight& flight : flights_) {
        if (flight.followers > 0 && Age(flight) >= secondsBetweenCopies) {
            // The count passes to the next copy and is cleared here, so no copy starts two
            // successors. Three coins leave at about 0, 0.1 and 0.2 s.
            CoinFlightRoutine(std::exchange(flight.followers, 0));
        }
        if (flight.copy.IsShown()) {
            MoveCoin(flight);
        }
    }
    coinContainer_.SetShown(
        std::ranges::any_of(flights_, [](const Flight& flight) { return flight.copy.IsShown(); }));
}

void FlightManager::CoinFlightRoutine(int copies) {
    if (copies <= 0) {
        return;
    }
    Flight& flight = flights_[next_];
    next_ = (next_ + 1) % flights_.size();
    flight.arc = random_.Range(plan_.minArc, plan_.maxArc);
    flight.startTime = time_.sinceStart;
    flight.followers = copies - 1;
    flight.copy.Show();
    // Without this a reused copy could be seen where its last flight left it.
    MoveCoin(flight);
}

void FlightManager::MoveCoin(const Flight& flight) const {
    const Vector3& start = plan_.startPoint;
    const Vector3& end = plan_.endPoint;
    // The straight length sets the time, however far the path bends: the 1064 units of
    // `coinFlight` at 1400 a second take about 0.76 s.
    const float part = Age(flight) * plan_.flightSpeed / length_;
    if (part >= 1) {
        flight.copy.SetPosition(end);
        flight.copy.Hide();
        return;
    }
    // The sine is 0 at both ends and 1 halfway, so the bend leaves the start and end points in
    // place.
    const float bulge = std::sin(part * std::numbers::pi_v<float>) * flight.arc;
    flight.copy.SetPosition({start.x + part * (end.x - start.x) + bulge * plan_.bend.x,
                             start.y + part * (end.y - start.y) + bulge * plan_.bend.y, start.z});
}

float FlightManager::Age(const Flight& flight) const {
    return static_cast<float>(time_.sinceStart - flight.startTime);
}

} // namespace evermarch
