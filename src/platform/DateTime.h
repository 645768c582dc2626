#pragma once

#include "platform/Text.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace evermarch {

/// A calendar date and time of day, in no particular zone, from the year 1 to the year 9999.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;
    static constexpr std::int64_t maxTicks = 3'652'059 * ticksPerDay - 1;

    /// Steps of 100 ns since 1 January of the year 1, as the save file holds them.
    std::int64_t ticks = 0;

    /// Reads "2027-01-15T12:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Writes "2027-01-15T12:00:00".
    Text ToText() const;

    /// These stop at either end of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(86'400.0 * days); }

    /// Whole days since the calendar began: equal for two times on the same date.
    std::int64_t Date() const { return ticks / ticksPerDay; }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace evermarch
