/*
 * Compares LargeNumber with a 50-digit decimal reference on pseudo-random amounts. Draw makes the
 * operands, Precise carries them over to the reference type, and Agrees measures the gap in units
 * of the 15th digit. Each test repeats this for one group of operations, and the last one checks
 * that an amount survives being taken apart, written out or converted to a double.
 */
#include "core/LargeNumber.h"

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace evermarch {
namespace {

using Reference =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<50, std::int64_t>,
                                  boost::multiprecision::et_off>;

// Goes through the exact text, because a double would round the digits and cannot hold the larger
// exponents.
Reference Precise(LargeNumber amount) {
    return Reference(std::string(amount.ToExactText().View()));
}

/// Less than a unit of the 15th digit off, which also means exact wherever 15 digits can be.
testing::AssertionResult Agrees(LargeNumber amount, const Reference& reference) {
    // The order is the exponent of the leading digit. For 150 it is 2, so the unit is 1e-12.
    const Reference unit("1e" + std::to_string(reference.backend().order() - 14));
    // Correct rounding is at most half a unit off. The limit allows slightly more, but stays below
    // the full unit that separates neighbouring amounts.
    if (abs(Precise(amount) - reference) < unit * 0.85) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << amount.ToExactText().View() << " is not " << reference.str(20);
}

class LargeNumberPrecision : public testing::Test {
protected:
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }

    /// Often just beside a power of ten, where digits carry and cancel.
    LargeNumber Draw(std::int64_t exponentReach) {
        constexpr std::int64_t lowest = 100'000'000'000'000;
        constexpr std::int64_t highest = 10 * lowest - 1;
        // Half of the draws use the full span. The others shift it right by up to 50 bits, and 50
        // bits leave nothing of it, which gives exactly 100000000000000 or 999999999999999.
        const std::int64_t span = (highest - lowest) >> (Between(0, 1) * Between(0, 50));
        const std::int64_t digits =
            Between(0, 1) == 0 ? lowest + Between(0, span) : highest - Between(0, span);
        // Taking off 14 puts the leading digit at the drawn exponent: 1e14 with an exponent of 3
        // becomes 1000.
        const LargeNumber size = LargeNumber::FromParts(
            static_cast<double>(digits), Between(-exponentReach, exponentReach) - 14);
        // Drawing up to 30 and capping at 15 leaves about half of the amounts at full length, and
        // the rest with 1 to 14 digits.
        return size.WithDigits(static_cast<int>(std::min<std::int64_t>(Between(1, 30), 15)));
    }

private:
    // The seed is fixed and each test gets a new fixture, so a failure can be repeated.
    std::mt19937_64 random_{1};
};

TEST_F(LargeNumberPrecision, ArithmeticKeepsFifteenDigits) {
    for (int round = 0; round < 20'000; ++round) {
        // Every fifth left operand is negative, so sums cancel too. The right one stays positive,
        // so the division never meets a zero.
        const LargeNumber a = Draw(round % 12) * (round % 5 == 0 ? -1 : 1);
        const LargeNumber b = Draw(round % 12);
        SCOPED_TRACE(Text(a.ToExactText(), " and ", b.ToExactText()).View());
        ASSERT_TRUE(Agrees(a + b, Precise(a) + Precise(b)));
        ASSERT_TRUE(Agrees(a - b, Precise(a) - Precise(b)));
        ASSERT_TRUE(Agrees(a * b, Precise(a) * Precise(b)));
        ASSERT_TRUE(Agrees(a / b, Precise(a) / Precise(b)));
    }
}

TEST_F(LargeNumberPrecision, PowersKeepFifteenDigits) {
    EXPECT_TRUE(Agrees(Pow(1.155, 100'000), pow(Reference("1.155"), 100'000)));
    for (int round = 0; round < 2000; ++round) {
        // The exponents reach 0, 20 or 40 either way.
        const LargeNumber base = Draw(round % 3 * 20);
        // Every fourth power is a multiple of 1/64 between -62.5 and 62.5. A double holds these
        // exactly, so both sides raise to the same power.
        const double power = round % 4 == 0 ? static_cast<double>(Between(-4000, 4000)) / 64
                                            : static_cast<double>(Between(-20'000, 20'000));
        ASSERT_TRUE(Agrees(Pow(base, power), pow(Precise(base), Reference(power))))
            << base.ToExactText().View() << '^' << power;
    }
}

TEST_F(LargeNumberPrecision, HugePowersKeepTwelveDigits) {
    for (int round = 0; round < 500; ++round) {
        const LargeNumber base = Draw(2);
        const auto power = static_cast<int>(Between(1, 100'000'000));
        // A ratio measures the relative error whatever the size of the result, whose exponent can
        // run to hundreds of millions. The looser limit makes room for the error that such powers
        // build up.
        const Reference ratio = Precise(Pow(base, power)) / pow(Precise(base), power);
        ASSERT_LT(static_cast<double>(abs(ratio - 1)), 1e-12)
            << base.ToExactText().View() << '^' << power;
    }
}

TEST_F(LargeNumberPrecision, AnAmountSurvivesItsStoredForms) {
    for (int round = 0; round < 100'000; ++round) {
        // Exponents stay within 299 either way, inside the range of a double, which the last check
        // needs. A double preserves any 15 digits there.
        const LargeNumber amount = Draw(round % 300);
        SCOPED_TRACE(amount.ToExactText().View());
        ASSERT_TRUE(LargeNumber::FromParts(amount.Mantissa(), amount.Exponent()) == amount);
        ASSERT_TRUE(LargeNumber::Parse(amount.ToExactText()) == amount);
        ASSERT_TRUE(LargeNumber(amount.ToDouble()) == amount);
    }
}

} // namespace
} // namespace evermarch
