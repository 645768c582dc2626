/*
 * Pins down LargeNumber with fixed cases: decimal arithmetic, powers, limits, order, rounding and
 * texts. Many of the tests list results beside the decimal text they should equal, and
 * ExpectAmounts parses that text and compares exactly, so they rely on Parse, which the last test
 * checks by itself. Extremes supplies values at the edges of the range, which two tests combine in
 * all pairs.
 */
#include "core/LargeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace evermarch {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Fifteen nines with the highest exponent. Overflowing results are expected to stop here.
constexpr std::string_view largest = "9.99999999999999e999999999999999";

// Throws on text that is no number, so a mistyped expectation fails the test.
LargeNumber Amount(std::string_view text) {
    return LargeNumber::Parse(text).value();
}

struct Result {
    LargeNumber amount;
    std::string_view expected;
};

void ExpectAmounts(std::initializer_list<Result> results) {
    int row = 0;
    for (const auto& [amount, expected] : results) {
        // Counts from 1, so that a failure names its row in the list.
        ++row;
        EXPECT_TRUE(amount == Amount(expected))
            << "row " << row << ": " << amount.ToExactText().View() << " is not " << expected;
    }
}

// Repeated addition brings out rounding errors that a single sum would hide.
LargeNumber AddedUp(LargeNumber sum, int times, LargeNumber step) {
    for (int time = 0; time < times; ++time) {
        sum += step;
    }
    return sum;
}

TEST(LargeNumber, DecimalAmountsBehaveAsWritten) {
    // In plain doubles several of these miss: 500.01 - 500 gives slightly less than 0.01, and
    // adding 0.01 a hundred thousand times drifts away from 1000. At 1e4000 the added 1 lies far
    // below the 15th digit and vanishes.
    ExpectAmounts({
        {AddedUp(0, 20, 1), "20"},
        {10 * Pow(2, 1), "20"},
        {AddedUp(1, 20, 0.1), "3"},
        {AddedUp(0, 100'000, 0.01f), "1000"},
        {AddedUp(1, 10, -0.1), "0"},
        {LargeNumber(500) + 0.01, "500.01"},
        {LargeNumber(500.01) - 500, "0.01"},
        {LargeNumber(100) * 0.02 * 10, "20"},
        {LargeNumber(0.3) / 0.1, "3"},
        {LargeNumber(1e15) - 1, "999999999999999"},
        {LargeNumber(999'999'999'999'999) + 1, "1e15"},
        {Amount("1e4000") + 1, "1e4000"},
        {Pow(1.07, 2), "1.1449"},
        {Pow(0.1, 5000), "1e-5000"},
        {Pow(2, -3), "0.125"},
        {Pow(-2, 3), "-8"},
        {Pow(-2, 4), "16"},
        {Pow(81, 0.25), "3"},
        {Pow(10, LargeNumber(1e14)), "1e100000000000000"},
    });
}

TEST(LargeNumber, AFloatIsTheDecimalThatItWasWrittenAs) {
    // Widening 0.1f to a double would give about 0.1000000015. The expected amounts are the short
    // decimals that identify the float, which for 1.0f / 60 takes eight digits.
    ExpectAmounts({
        {0.1f, "0.1"},
        {-1.155f, "-1.155"},
        {0.00095f, "0.00095"},
        {16'777'216.0f, "16777216"},
        {1e11f, "1e11"},
        {1e-30f, "1e-30"},
        {1.0f / 60, "0.016666668"},
    });
}

TEST(LargeNumber, WholePowersAreExact) {
    for (std::int64_t base = 2; base <= 5000; ++base) {
        int power = 0;
        // Stops below 1e15, where fifteen digits still hold a whole number exactly: base 2 ends at
        // 2 to the 49th. The last multiplication stays under 5e18, which fits into 64 bits.
        for (std::int64_t exact = 1; exact < 1'000'000'000'000'000; exact *= base, ++power) {
            ASSERT_EQ(Pow(base, power).ToDouble(), static_cast<double>(exact))
                << base << '^' << power;
        }
    }
}

TEST(LargeNumber, ResultsWithoutAValueAreZeroAndOverflowsStop) {
    // Undefined results such as 5 / 0 or the root of -8 become 0. An infinite double turns into
    // the largest finite double, rounded to 15 digits, while overflow within LargeNumber stops at
    // its own, far higher limit. An exponent that is too low gives 0.
    ExpectAmounts({
        {LargeNumber(5) / 0, "0"},
        {notANumber, "0"},
        {-infinity, "-1.79769313486232e308"},
        {Pow(0, 0), "1"},
        {Pow(0, -1), "0"},
        {Pow(-8, 0.5), "0"},
        {Pow(2, notANumber), "0"},
        {Pow(1, infinity), "1"},
        {Pow(0.5, infinity), "0"},
        {Pow(2, infinity), largest},
        {Amount(largest) + Amount(largest), largest},
        {Amount(largest) * Amount(largest), largest},
        {LargeNumber::FromParts(50, std::numeric_limits<std::int64_t>::max()), largest},
        {LargeNumber::FromParts(0.5, std::numeric_limits<std::int64_t>::min()), "0"},
    });
}

/// From the lowest to the highest.
std::vector<LargeNumber> Extremes() {
    // Grows outwards from zero, the negative going to the front and the positive to the back. The
    // texts must therefore be in ascending order. Twelve of them make 25 amounts.
    std::vector<LargeNumber> amounts{0};
    for (const std::string_view text :
         {"1e-999999999999999", "1e-400", "5e-324", "0.5", "0.999999999999999", "1",
          "1.00000000000001", "9", "10", "1e15", "2e308", "9.99999999999999e999999999999999"}) {
        amounts.insert(amounts.begin(), -Amount(text));
        amounts.push_back(Amount(text));
    }
    return amounts;
}

TEST(LargeNumber, OrdersAcrossSignsAndSizes) {
    const std::vector<LargeNumber> amounts = Extremes();
    for (std::size_t left = 0; left < amounts.size(); ++left) {
        for (std::size_t right = 0; right < amounts.size(); ++right) {
            // The list is sorted and has no duplicates, so comparing two amounts must give the
            // same answer as comparing their positions, including equality on the diagonal.
            EXPECT_TRUE((amounts[left] <=> amounts[right]) == (left <=> right))
                << left << " against " << right;
        }
    }
}

TEST(LargeNumber, ExtremesGiveWellFormedResults) {
    for (const LargeNumber a : Extremes()) {
        for (const LargeNumber b : Extremes()) {
            for (const LargeNumber result : {a + b, a - b, a * b, a / b, Pow(a, b), Floor(a)}) {
                SCOPED_TRACE(Text(a.ToExactText(), " and ", b.ToExactText()).View());
                const double size = std::abs(result.Mantissa());
                // Zero must have exponent 0, and any other mantissa one digit before the point.
                // Otherwise equal amounts could be stored in different ways.
                ASSERT_TRUE(size == 0 ? result.Exponent() == 0 : size >= 1 && size < 10);
                ASSERT_LE(std::abs(result.Exponent()), LargeNumber::maxExponent);
                // Conversion has to stop at the limits of double and float instead of giving
                // infinity.
                ASSERT_TRUE(std::isfinite(result.ToDouble()) && std::isfinite(result.ToFloat()));
            }
        }
    }
}

TEST(LargeNumber, FloorsAndConverts) {
    // In doubles 0.29 * 100 falls just short of 29 and would floor to 28. Negative amounts go
    // down, so even -1e-400 becomes -1.
    ExpectAmounts({
        {Floor(2.99999999999999), "2"},
        {Floor(LargeNumber(0.29) * 100), "29"},
        {Floor(-2.5), "-3"},
        {Floor(Amount("-1e-400")), "-1"},
        {Floor(Amount("1.5e400")), "1.5e400"},
    });
    // These have few enough digits to come back from the decimal form unchanged.
    for (const double value : {0.0, 0.1, -2.5, 1e-9, 1.5e22, 1.23e36, 1e38, -4.56e300, 7e-300}) {
        EXPECT_EQ(LargeNumber(value).ToDouble(), value);
    }
    // Conversion to int cuts towards zero, where Floor would give -3.
    EXPECT_EQ(LargeNumber(-2.9).ToInt(), -2);
    // Amounts outside the target type stop at its limit, and one too small for a double becomes 0.
    EXPECT_EQ(Amount("1e400").ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Amount("-1e400").ToFloat(), std::numeric_limits<float>::lowest());
    EXPECT_EQ(Amount("1e-400").ToDouble(), 0);
}

TEST(LargeNumber, WritesItsTexts) {
    const struct {
        LargeNumber amount;
        std::string_view plain;
        std::string_view exact;
    } cases[] = {
        {0, "0", "0e0"},
        {150, "150", "1.5e2"},
        {-2.5, "-2.5", "-2.5e0"},
        {1e-6, "0.000001", "1e-6"},
        {-1.234e-7, "-1.23e-7", "-1.234e-7"},
        {1e20, "100000000000000000000", "1e20"},
        {1.5e21, "1.50e21", "1.5e21"},
        {9.999e21, "1.00e22", "9.999e21"},
    };
    for (const auto& [amount, plain, exact] : cases) {
        EXPECT_EQ(amount.ToText().View(), plain);
        EXPECT_EQ(amount.ToExactText().View(), exact);
    }
}

TEST(LargeNumber, ReadsNothingButANumber) {
    // A plus sign, a capital E and a mantissa of several digits are accepted, and a negative zero
    // equals 0.
    ExpectAmounts({{1500, "+1.5E+3"}, {0.015, "150e-4"}, {0, "-0e99"}});
    // Nothing is trimmed or read in part. The C library's strtod would accept "nan", "inf" and
    // "0x10", but here they must fail.
    for (const std::string_view text :
         {"", "e5", "1e", "1e2e3", "1e2.5", "12 ", "1,5", "+-1", "nan", "inf", "0x10"}) {
        EXPECT_FALSE(LargeNumber::Parse(text).has_value()) << text;
    }
}

} // namespace
} // namespace evermarch
