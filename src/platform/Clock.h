#pragma once

#include "platform/DateTime.h"

namespace evermarch {

/// A moment as the device's clock shows it.
struct LocalTime {
    DateTime local;
    /// How far the zone is ahead of UTC, summer time included.
    int utcOffsetSeconds = 0;

    /// These read and write "2027-01-15T12:00:00+01:00".
    static std::optional<LocalTime> Parse(std::string_view text);
    Text ToText() const;

    DateTime Utc() const { return local.AddSeconds(-utcOffsetSeconds); }
};

/// The wall clock, which the player can set forward and back.
class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;
};

} // namespace evermarch
