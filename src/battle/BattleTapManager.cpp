/*
 * Each tap adds a point to a stored power. The frame step draws that power, caps it, lets it drain
 * and turns it into a boost factor from 1 to 2 in the shared data.
 */
#include "battle/BattleTapManager.h"

#include "core/Methods.h"

namespace evermarch {
namespace {

constexpr int battleTapMax = 100;
/// No more power than this is none.
constexpr double faintPower = 0.1;
constexpr float decayPerSecond = 3;

} // namespace

BattleTapManager::BattleTapManager(Data& data, Platform& platform, WackelManager& wobble)
    : data_(data), time_(platform.time), wobble_(wobble),
      objects_(platform.scene, "BattleTapManager") {}

void BattleTapManager::BattleTapManagerRun() {
    LargeNumber& power = currentBattleTapPower_;
    battleTapBar_.SetShown(power > 0);
    tapBarFill_.Set(power, battleTapMax);
    tapBarText_.SetText(Methods::Notate(data_.currentBattleTapBoost), "x");

    // The cap comes before the drain: 130 points count as 100, and a frame of 0.02 s then leaves
    // 99.94, a boost of 1.9994.
    power = std::min<LargeNumber>(power, battleTapMax);
    power = power > faintPower ? power - time_.deltaTime * decayPerSecond : 0;
    data_.currentBattleTapBoost = 1 + power / battleTapMax;
}

void BattleTapManager::BattleTapButton() {
    currentBattleTapPower_ += 1;
    if (data_.wackelnOnOff == 1) {
        wobble_.StartWackeln();
    }
}

} // namespace evermarch
