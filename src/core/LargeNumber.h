#pragma once

#include "platform/Text.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace evermarch {

/// An amount of any size: a mantissa from 1 up to 10 (or 0) times a power of ten.
class LargeNumber {
public:
    constexpr LargeNumber() = default;
    LargeNumber(double value);
    template <std::integral Integer>
    LargeNumber(Integer value) : LargeNumber(static_cast<double>(value)) {}

    static LargeNumber FromParts(double mantissa, std::int64_t exponent);
    /// Reads "150", "-2.5" or "1.5e4000".
    static std::optional<LargeNumber> Parse(std::string_view text);

    double Mantissa() const { return mantissa_; }
    std::int64_t Exponent() const { return exponent_; }

    /// These stop at the limits of their type; `ToInt` cuts toward zero.
    double ToDouble() const;
    float ToFloat() const;
    int ToInt() const;

    /// The plain text: "150", "2.5", "1.50e21".
    Text ToText() const;
    /// "<mantissa>e<exponent>" with every digit, which `Parse` reads back.
    Text ToExactText() const;

    LargeNumber operator-() const;
    LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    LargeNumber& operator*=(LargeNumber other) { return *this = *this * other; }
    LargeNumber& operator/=(LargeNumber other) { return *this = *this / other; }

    friend LargeNumber operator+(LargeNumber left, LargeNumber right);
    friend LargeNumber operator-(LargeNumber left, LargeNumber right);
    friend LargeNumber operator*(LargeNumber left, LargeNumber right);
    friend LargeNumber operator/(LargeNumber left, LargeNumber right);
    friend bool operator==(const LargeNumber&, const LargeNumber&) = default;
    friend std::strong_ordering operator<=>(LargeNumber left, LargeNumber right);

private:
    double mantissa_ = 0;
    std::int64_t exponent_ = 0;
};

LargeNumber Pow(LargeNumber base, int power);
LargeNumber Pow(LargeNumber base, double power);
LargeNumber Floor(LargeNumber value);

} // namespace evermarch
