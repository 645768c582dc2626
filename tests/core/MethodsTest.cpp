/*
 * Pins down the exact text and numbers that the formatting, bar and list helpers return, mainly at
 * their limits: rounding, negative and non-finite input, and amounts past the range of a double.
 * The longer tests walk a table of inputs with their expected text. No state passes from one test
 * to another.
 */
#include "core/Methods.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace evermarch::Methods {
namespace {

template <typename Input>
using Texts = std::initializer_list<std::pair<Input, std::string_view>>;

TEST(Methods, NotateShowsTwoDecimalsAndASuffix) {
    // The double nearest to 1.005 lies just below it, so printing it plainly would give 1.00 and
    // not 1.01. The suffix goes by the amount before rounding, which is why 999999 reads 1000.00K.
    const Texts<std::string_view> cases{
        {"0", "0.00"},           {"0.5", "0.50"},     {"0.05", "0.05"},        {"0.005", "0.01"},
        {"0.004", "0.00"},       {"-1e-400", "0.00"}, {"1.005", "1.01"},       {"999", "999.00"},
        {"1000", "1.00K"},       {"-1500", "-1.50K"}, {"999999", "1000.00K"},  {"1234567", "1.23M"},
        {"1e14", "100.00T"},     {"1e15", "1.00aa"},  {"1e90", "1.00az"},      {"1e93", "1.00ba"},
        {"2.5e302", "250.00dr"}, {"1e303", "1.00Ce"}, {"1.2e307", "12.00UCe"}, {"1e3003", "1.00MI"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Notate(LargeNumber::Parse(amount).value()).View(), text);
    }
}

TEST(Methods, AbbreviationsAreBuiltFromDigits) {
    // The name spells exponent / 3 - 1 in groups of thousands: 33'003 gives 11'000, so eleven
    // (UDc) stands before MI, and 3'006 gives 1'001, which is MI-U.
    const Texts<std::int64_t> cases{
        {309, "DCe"},
        {333, "DcCe"},
        {603, "Dn"},
        {3000, "NNnNe"},
        {3006, "MI-U"},
        {3303, "MI-Ce"},
        {6003, "DMI"},
        {33'003, "UDcMI"},
        {3'000'003, "MC-MI"},
        {3'003'003'006, "NA-MC-MI-U"},
        {LargeNumber::maxExponent, "TTgTcPC-TTgTcNA-TTgTcMC-TTgTcMI-DTgTc"},
    };
    for (const auto& [exponent, name] : cases) {
        EXPECT_EQ(GetAbbreviation(exponent).View(), name);
    }
}

TEST(Methods, SliceStaysInsideItsText) {
    EXPECT_EQ(Slice("castle", 1, -1).View(), "astl");
    EXPECT_EQ(Slice("castle", 0, 0).View(), "");
    EXPECT_EQ(Slice("castle", 4, 99).View(), "le");
    EXPECT_EQ(Slice("castle", 9, -99).View(), "");
}

TEST(Methods, PlainTextHidesBinaryNoise) {
    EXPECT_EQ(PlainText(12.0f).View(), "12");
    // No fixed count of significant digits satisfies both this line and the next: seven would turn
    // 12345678 into 12345680, and eight would show 0.90000004.
    EXPECT_EQ(PlainText(0.90000004f).View(), "0.9");
    EXPECT_EQ(PlainText(12'345'678.0f).View(), "12345678");
    EXPECT_EQ(PlainText(0.1 + 0.2).View(), "0.3");
}

TEST(Methods, DurationsGrowByHoursAndDays) {
    const Texts<double> cases{
        {-5, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {3599.9, "59:59"},
        {3600, "01:00:00"},
        {86'399, "23:59:59"},
        {86'400, "01:00:00:00"},
        {176'709, "02:01:05:09"},
        {std::numeric_limits<double>::infinity(), "99999:23:59:59"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatDuration(seconds).View(), text);
    }
    EXPECT_EQ(FormatMinutesSeconds(6009.9).View(), "100:09");
    EXPECT_EQ(FormatMinutesSeconds(-1e300).View(), "00:00");
}

TEST(Methods, AFillIsEmptyOrFromAHundredthToFull) {
    EXPECT_EQ(Fill(3, 2), 1);
    EXPECT_EQ(Fill(1, 200), 0);
    EXPECT_EQ(Fill(1, 100), 0.01f);
    EXPECT_EQ(Fill(-1, 2), 0);
    EXPECT_EQ(Fill(5, 0), 0);
    // Both powers are beyond the range of a double, so the ratio has to be taken before any
    // conversion.
    EXPECT_EQ(Fill(Pow(2, 5000), Pow(2, 5002)), 0.25f);
}

TEST(Methods, AnEasedBarCoversAFifthOfTheRest) {
    double smooth = 0;
    for (const double expected : {0.2, 0.36, 0.488}) {
        // The gap to 1 shrinks by a fifth with each call: 1, 0.8, 0.64, 0.512.
        FillSmooth(smooth, 1, 5);
        EXPECT_DOUBLE_EQ(smooth, expected);
    }
}

TEST(Methods, AListOnlyGrows) {
    std::vector<int> list = CreateList<int>(1);
    list[0] = 7;
    UpgradeCheck(list, 3);
    UpgradeCheck(list, 2);
    EXPECT_EQ(list, (std::vector{7, 0, 0}));
}

} // namespace
} // namespace evermarch::Methods
