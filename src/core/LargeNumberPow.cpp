#include "core/DoubleDouble.h"
#include "core/LargeNumber.h"

#include <cmath>

// A power is 10^(power x log10 base), so a price costs the same at level 10,000 as at level 1.
// The power multiplies the logarithm's error too, hence the logarithm's doubled precision.
// Both directions go to the nearest rung of one ladder, and cover the rest with a short series.

namespace evermarch {
namespace {

constexpr int rungBits = 8;
constexpr int rungsPerDecade = 1 << rungBits;

constexpr DoubleDouble ln10{2.302585092994046, -2.1707562233822494e-16};
constexpr DoubleDouble lnOfRung = ln10 / DoubleDouble{rungsPerDecade};
constexpr DoubleDouble rungsPerLn = DoubleDouble{rungsPerDecade} / ln10;

/// Rung n is 10^(n / 256), times 10^14 like the digits of an amount.
constexpr auto ladder = [] {
    constexpr int seriesLength = 14;
    DoubleDouble ratio{1};
    for (int term = seriesLength; term >= 1; --term) {
        ratio = DoubleDouble{1} + ratio * lnOfRung / DoubleDouble{static_cast<double>(term)};
    }
    std::array<DoubleDouble, rungsPerDecade + 1> rungs{};
    rungs.front() = {1e14};
    for (int rung = 1; rung < rungsPerDecade; ++rung) {
        const DoubleDouble next = rungs[rung - 1] * ratio;
        rungs[rung] = DoubleDouble::Sum(next.high, next.low);
    }
    rungs.back() = {1e15};
    return rungs;
}();

std::int64_t Nearest(double value) {
    return static_cast<std::int64_t>(value + std::copysign(0.5, value));
}

/// ln(1 + x) - x, for an x within half a rung.
double LogBeyondLinear(double x) {
    const double x2 = x * x;
    return x2 * ((-1.0 / 2 + x * (1.0 / 3)) + x2 * (-1.0 / 4 + x * (1.0 / 5)) +
                 x2 * x2 * (-1.0 / 6 + x * (1.0 / 7) - x2 * (1.0 / 8)));
}

/// e^x - 1, for an x within half a rung.
double ExpBeyondOne(double x) {
    const double x2 = x * x;
    return x +
           x2 * ((1.0 / 2 + x * (1.0 / 6)) + x2 * (1.0 / 24 + x * (1.0 / 120) + x2 * (1.0 / 720)));
}

/// The logarithm of a positive amount: how many rungs it stands above 1.
DoubleDouble Height(double digits, std::int64_t exponent) {
    const std::int64_t rung =
        Nearest(std::log(digits * (1 / ladder.front().high)) * rungsPerLn.high);
    const DoubleDouble near = ladder[rung];
    const DoubleDouble excess = DoubleDouble::Sum(digits - near.high, -near.low) / near;
    const DoubleDouble ln{excess.high,
                          LogBeyondLinear(excess.high) + excess.low * (1 - excess.high)};
    const DoubleDouble wholeRungs = DoubleDouble::Sum(
        static_cast<double>(exponent) * rungsPerDecade, static_cast<double>(rung));
    return wholeRungs + DoubleDouble::Sum(ln.high, ln.low) * rungsPerLn;
}

} // namespace

LargeNumber Pow(LargeNumber base, double power) {
    if (base == 0 || std::isnan(power)) {
        return power == 0 ? 1 : 0;
    }
    // Such a power takes every base but 1 out of range, and yet overflows no double below.
    constexpr double maxPower = 1e40;
    power = std::clamp(power, -maxPower, maxPower);

    double sign = 1;
    if (base < 0) {
        if (power != std::floor(power)) {
            return 0;
        }
        sign = std::fmod(power, 2) == 0 ? 1 : -1;
    }

    const DoubleDouble height =
        Height(std::abs(base.digits_), base.exponent_) * DoubleDouble{power};
    if (std::abs(height.high) > 2.0 * LargeNumber::maxExponent * rungsPerDecade) {
        return LargeNumber::OutOfRange(sign, height.high < 0 ? -1 : 1);
    }

    // In two goes, because at a great height even the low part is worth whole rungs.
    const auto coarse = static_cast<std::int64_t>(height.high);
    const double rest = (height.high - static_cast<double>(coarse)) + height.low;
    const std::int64_t fine = Nearest(rest);
    const double growth = ExpBeyondOne((rest - static_cast<double>(fine)) * lnOfRung.high);

    // Just below a decade's first rung the result belongs to the decade before.
    const std::int64_t rung = coarse + fine;
    const std::int64_t exponent = (growth < 0 ? rung - 1 : rung) >> rungBits;
    const DoubleDouble near = ladder[rung - exponent * rungsPerDecade];
    return LargeNumber::Rounded(sign * (near.high + (near.low + near.high * growth)), exponent);
}

} // namespace evermarch
