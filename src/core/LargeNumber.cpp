/*
 * Covers text in both directions, conversion from float and to narrower types, addition, and
 * amounts at the edge of the range. Results pass through Rounded or FromParts, which restore the
 * single form of 15 whole digits that comparison relies on. Where the table of exact powers of ten
 * ends, text is the bridge: FromExtreme writes a double and calls Parse, and ExtremeToDouble
 * writes the amount and reads a double back.
 */
#include "core/LargeNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace evermarch {
namespace {

/// The plain text spells an amount out between these exponents.
constexpr int lowestSpelledExponent = -6;
constexpr int highestSpelledExponent = 20;

template <typename Limited>
Limited LimitedTo(double value) {
    using Limits = std::numeric_limits<Limited>;
    // Casting a double that does not fit an int is undefined, so the limit comes first: 3e9 gives
    // 2147483647.
    return static_cast<Limited>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

/// Nothing unless the whole text is one number.
template <typename Number>
std::optional<Number> Read(std::string_view text) {
    // std::from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and
    // fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

/// The amount's digits without trailing zeros, with `wholePlaces` of them before the point.
Text Spell(LargeNumber amount, int wholePlaces) {
    // Zero has no digit other than 0, so the trimming below would leave nothing of it.
    if (amount == 0) {
        return Text('0');
    }
    // Needs at least highestSpelledExponent zeros, since 1e20 is a 1 followed by 20 of them. Raise
    // the two together.
    constexpr std::string_view zeros = "000000000000000000000";
    const Text allDigits(amount.LeadingDigits(LargeNumber::digitCount));
    const std::string_view digits =
        allDigits.View().substr(0, allDigits.View().find_last_not_of('0') + 1);
    const std::string_view sign = amount < 0 ? "-" : "";

    // For 0.0025 the exponent is -3 and wholePlaces is -2, which puts two zeros between the point
    // and "25".
    if (wholePlaces <= 0) {
        return Text(sign, "0.", zeros.substr(0, -wholePlaces), digits);
    }
    if (wholePlaces >= std::ssize(digits)) {
        return Text(sign, digits, zeros.substr(0, wholePlaces - digits.size()));
    }
    return Text(sign, digits.substr(0, wholePlaces), '.', digits.substr(wholePlaces));
}

} // namespace

LargeNumber::LargeNumber(float value) : LargeNumber(static_cast<double>(value)) {
    using Limits = std::numeric_limits<float>;
    // Tries 6 to 9 digits and keeps the first form that converts back to the same float. Infinity
    // never does, so it keeps the value set through double.
    for (int count = Limits::digits10; count <= Limits::max_digits10; ++count) {
        const LargeNumber shorter = WithDigits(count);
        if (shorter.ToFloat() == value) {
            *this = shorter;
            return;
        }
    }
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text) {
    // Mantissa and exponent are read apart, so "1.5e4000" works although no double holds it. A
    // mark with nothing after it, as in "1.5e", fails.
    const std::size_t mark = text.find_first_of("eE");
    const auto mantissa = Read<double>(text.substr(0, mark));
    const auto exponent =
        Read<std::int64_t>(mark == std::string_view::npos ? "0" : text.substr(mark + 1));
    if (!mantissa || !exponent || !std::isfinite(*mantissa)) {
        return std::nullopt;
    }
    return FromParts(*mantissa, *exponent);
}

float LargeNumber::ToFloat() const {
    return LimitedTo<float>(ToDouble());
}

int LargeNumber::ToInt() const {
    return LimitedTo<int>(ToDouble());
}

LargeNumber LargeNumber::WithDigits(int count) const {
    // Rounding up can add a place: 9.996 to three digits gives 1000 * 10^12, which Rounded turns
    // into 1.00 with the exponent one higher.
    const double size = static_cast<double>(LeadingDigits(count)) * tenTo[digitCount - count];
    return Rounded(std::copysign(size, digits_), exponent_);
}

Text LargeNumber::ToText() const {
    if (exponent_ >= lowestSpelledExponent && exponent_ <= highestSpelledExponent) {
        return Spell(*this, static_cast<int>(exponent_) + 1);
    }
    const LargeNumber shown = WithDigits(3);
    const std::int64_t hundredths = shown.LeadingDigits(3);
    return Text(digits_ < 0 ? "-" : "", hundredths / 100, '.', hundredths / 10 % 10,
                hundredths % 10, 'e', shown.exponent_);
}

Text LargeNumber::ToExactText() const {
    return Text(Spell(*this, 1), 'e', exponent_);
}

LargeNumber operator+(LargeNumber left, LargeNumber right) {
    // Must come before the exponents are compared. Zero has exponent 0, so in 0 + 1e-30 it would
    // count as the larger amount and be returned.
    if (left.digits_ == 0 || right.digits_ == 0) {
        return left.digits_ == 0 ? right : left;
    }
    if (left.exponent_ < right.exponent_) {
        std::swap(left, right);
    }
    const std::int64_t gap = left.exponent_ - right.exponent_;
    // From a gap of 17 on, the smaller amount is too small to change the 15th digit, even after a
    // borrow. The limit also keeps the index within tenTo.
    if (gap > LargeNumber::digitCount + 1) {
        return left;
    }

    constexpr const auto& tenTo = LargeNumber::tenTo;
    constexpr int lastDigit = LargeNumber::lastDigit;
    const double sum = left.digits_ + right.digits_ / tenTo[gap];
    if (std::abs(sum) >= tenTo[lastDigit]) {
        return LargeNumber::Rounded(sum, left.exponent_);
    }
    // Leading digits cancelled, which makes room for one more of the smaller amount's.
    const double finer = gap == 0 ? sum * 10 : left.digits_ * 10 + right.digits_ / tenTo[gap - 1];
    // For 1 - 0.99, sum is 10^12 and finer is 10^13; with the exponent 0 - 1 - 14 = -15 that makes
    // 0.01. Full cancellation gives the plain zero.
    return LargeNumber::FromParts(finer, left.exponent_ - 1 - lastDigit);
}

LargeNumber LargeNumber::OutOfRange(double digits, std::int64_t exponent) {
    if (exponent < 0) {
        return {};
    }
    return {std::copysign(tenTo[digitCount] - 1, digits), maxExponent};
}

// Beyond the exact powers of ten, the way through text is the one that keeps every digit.

LargeNumber LargeNumber::FromExtreme(double value) {
    if (std::isnan(value)) {
        return {};
    }
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), LimitedTo<double>(value),
                      std::chars_format::scientific, lastDigit);
    return Parse({text.data(), written.ptr}).value_or(LargeNumber());
}

double LargeNumber::ExtremeToDouble() const {
    const std::int64_t shift = exponent_ - lastDigit;
    if (shift >= 0 && shift <= maxShift) {
        return digits_ * tenTo[shift];
    }
    // Used when the text lies outside the range of a double: 1e400 becomes the largest double, and
    // 1e-400 becomes 0.
    const double limit = shift < 0 ? 0 : std::numeric_limits<double>::max();
    return Read<double>(Text(static_cast<std::int64_t>(digits_), 'e', shift))
        .value_or(std::copysign(limit, digits_));
}

LargeNumber Floor(LargeNumber value) {
    if (value.Exponent() >= LargeNumber::digitCount) {
        return value;
    }
    // Decided by sign alone, because -1e-400 would turn into 0 as a double and its floor is -1.
    if (value.Exponent() < 0) {
        return value < 0 ? -1 : 0;
    }
    return std::floor(value.ToDouble());
}

} // namespace evermarch
