/*
 * Gives the seconds in a minute and in an hour, 3600.
 */
#pragma once

namespace evermarch {

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 60 * secondsPerMinute;

} // namespace evermarch
