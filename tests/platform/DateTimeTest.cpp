/*
 * Checks date arithmetic, text and parsing at the edges: a leap day, the first and last moments
 * that can be held, and texts that are almost a date.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime{}.AddDays(1).ToText().View(), "0001-01-02T00:00:00");
    // A tick is a ten-millionth of a second, counted from the start of year 1. Up to 1970 that
    // makes 719,162 days of 86,400 seconds.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ticks, 621'355'968'000'000'000);
    const DateTime eve = DateTime::Parse("2028-02-28T23:59:59").value();
    EXPECT_EQ(eve.AddSeconds(1).ToText().View(), "2028-02-29T00:00:00");
    EXPECT_EQ(eve.AddSeconds(1).Date(), eve.Date() + 1);
    // A step beyond the range stops at its end instead of overflowing, in both directions.
    EXPECT_EQ(eve.AddSeconds(1e300).ToText().View(), "9999-12-31T23:59:59");
    EXPECT_EQ(eve.AddSeconds(-1e300), DateTime{});
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text :
         {"", "2027-01-15", "2027-02-29T00:00:00", "2027-01-15T24:00:00", "0000-01-01T00:00:00",
          "2027-01-15 12:00:00", "2027-01-15T12:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

} // namespace
} // namespace evermarch
