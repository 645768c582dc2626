#pragma once

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace evermarch {

/// An amount of any size: a mantissa from 1 up to 10 (or 0) times a power of ten.
///
/// The rules buy at the exact price, so amounts must behave as they are written. Every result is
/// therefore rounded to 15 decimal digits, as on a pocket calculator: 0.1 + 0.2 is 0.3, and whole
/// numbers below 10^15 are exact.
///
/// There is no NaN and no infinity. A result without a value, such as x / 0, is 0, and one beyond
/// `maxExponent` stops at the largest amount.
class LargeNumber {
public:
    static constexpr int digitCount = 15;
    /// The largest exponent that is itself an exact amount.
    static constexpr std::int64_t maxExponent = 999'999'999'999'999;

    constexpr LargeNumber() = default;

    /// NaN is 0, and infinity the largest double. Always inlined, so that the compiler converts
    /// the literal in `x > 0` or `x * 0.01`. A constant beyond 1e36 needs `FromParts`.
    [[gnu::always_inline]] constexpr LargeNumber(double value) {
        if (value == 0) {
            return;
        }
        const int exponent = ExponentAtLeast(value);
        const int shift = lastDigit - exponent;
        if (shift >= 0 && shift <= maxShift) {
            *this = Rounded(value * tenTo[shift], exponent);
        } else if (shift < 0 && shift >= -maxShift) {
            *this = Rounded(value / tenTo[-shift], exponent);
        } else {
            *this = FromExtreme(value);
        }
    }
    template <std::integral Integer>
    [[gnu::always_inline]] constexpr LargeNumber(Integer value)
        : LargeNumber(static_cast<double>(value)) {}
    /// The shortest decimal that gives this float: 0.1f is 0.1, not 0.100000001490116.
    LargeNumber(float value);

    /// The mantissa may have any size.
    static constexpr LargeNumber FromParts(double mantissa, std::int64_t exponent) {
        const LargeNumber factor(mantissa);
        if (factor.digits_ == 0) {
            return {};
        }
        return Rounded(factor.digits_,
                       factor.exponent_ + std::clamp(exponent, -2 * maxExponent, 2 * maxExponent));
    }
    /// Reads "150", "-2.5" or "1.5e4000".
    static std::optional<LargeNumber> Parse(std::string_view text);

    constexpr double Mantissa() const { return digits_ / tenTo[lastDigit]; }
    constexpr std::int64_t Exponent() const { return exponent_; }

    /// These stop at the limits of their type; `ToInt` cuts toward zero.
    double ToDouble() const {
        const std::int64_t shift = lastDigit - exponent_;
        return shift >= 0 && shift <= maxShift ? digits_ / tenTo[shift] : ExtremeToDouble();
    }
    float ToFloat() const;
    int ToInt() const;

    /// Rounded to 1 to 15 significant digits, halves away from zero.
    LargeNumber WithDigits(int count) const;
    /// The first 0 to 15 digits as a whole number without sign, rounded as by `WithDigits`:
    /// 1.236e40 gives 124 for three.
    std::int64_t LeadingDigits(int count) const {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far below 2^52.
        return static_cast<std::int64_t>(Size(digits_) / tenTo[digitCount - count] + 0.5);
    }

    /// The plain text: "150", "2.5", "1.50e21".
    Text ToText() const;
    /// "<mantissa>e<exponent>" with every digit, which `Parse` reads back.
    Text ToExactText() const;

    constexpr LargeNumber operator-() const { return {0 - digits_, exponent_}; } // Never -0.
    LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    LargeNumber& operator*=(LargeNumber other) { return *this = *this * other; }
    LargeNumber& operator/=(LargeNumber other) { return *this = *this / other; }

    friend LargeNumber operator+(LargeNumber left, LargeNumber right);
    friend LargeNumber operator-(LargeNumber left, LargeNumber right) { return left + -right; }

    friend constexpr LargeNumber operator*(LargeNumber left, LargeNumber right) {
        const double product = left.digits_ * right.digits_;
        if (product == 0) {
            return {};
        }
        return Rounded(product * (1 / tenTo[lastDigit]), left.exponent_ + right.exponent_);
    }

    friend constexpr LargeNumber operator/(LargeNumber left, LargeNumber right) {
        if (left.digits_ == 0 || right.digits_ == 0) {
            return {};
        }
        return Rounded(left.digits_ / right.digits_ * tenTo[digitCount],
                       left.exponent_ - right.exponent_ - 1);
    }

    friend bool operator==(const LargeNumber&, const LargeNumber&) = default;
    friend constexpr std::strong_ordering operator<=>(LargeNumber left, LargeNumber right) {
        if (left.exponent_ != right.exponent_) {
            if (left.digits_ > 0 && right.digits_ > 0) {
                return left.exponent_ <=> right.exponent_;
            }
            if (left.digits_ < 0 && right.digits_ < 0) {
                return right.exponent_ <=> left.exponent_;
            }
        }
        return static_cast<std::int64_t>(left.digits_) <=> static_cast<std::int64_t>(right.digits_);
    }

    friend LargeNumber Pow(LargeNumber base, double power);

private:
    static constexpr int lastDigit = digitCount - 1;
    /// 10^22 is the last power of ten that a double holds exactly.
    static constexpr int maxShift = 22;
    static constexpr std::array<double, maxShift + 1> tenTo{
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    constexpr LargeNumber(double digits, std::int64_t exponent)
        : digits_(digits), exponent_(exponent) {}

    /// `std::abs`, which is not `constexpr` yet.
    static constexpr double Size(double value) { return std::max(value, -value); }

    /// The value's decimal exponent or one less, read from its binary exponent.
    static constexpr int ExponentAtLeast(double value) {
        const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52 & 0x7ff);
        return (binary - 1023) * 78913 >> 18; // 78913 / 2^18 is log10(2).
    }

    /// Every result passes through here. `digits` has 15 or 16 places before its point. The few
    /// binary roundings on the way stay below half a unit of the 15th, so a result that has an
    /// exact form gets it.
    [[gnu::always_inline]] static constexpr LargeNumber Rounded(double digits,
                                                                std::int64_t exponent) {
        if (Size(digits) >= tenTo[digitCount] - 0.5) {
            digits *= 0.1;
            ++exponent;
        }
        if (exponent > maxExponent || exponent < -maxExponent) [[unlikely]] {
            return OutOfRange(digits, exponent);
        }
        // A double of this size has no room for a fraction, so the sum rounds without a call.
        constexpr double wholeOnly = 0x1.8p52;
        return {digits + wholeOnly - wholeOnly, exponent};
    }

    static LargeNumber OutOfRange(double digits, std::int64_t exponent);
    static LargeNumber FromExtreme(double value);
    double ExtremeToDouble() const;

    /// The mantissa times 10^14: a whole number of 15 digits, which a double holds exactly. So
    /// each amount has one form only; that of zero is 0 and 0.
    double digits_ = 0;
    std::int64_t exponent_ = 0;
};

/// Takes the same time for any power. Anything to the power 0 is 1; a negative power of 0 and a
/// fractional power of a negative base have no value, and are 0.
LargeNumber Pow(LargeNumber base, double power);
inline LargeNumber Pow(LargeNumber base, int power) {
    return Pow(base, static_cast<double>(power));
}
inline LargeNumber Pow(LargeNumber base, LargeNumber power) {
    return Pow(base, power.ToDouble());
}

LargeNumber Floor(LargeNumber value);

} // namespace evermarch
