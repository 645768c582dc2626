/*
 * Reads and writes a local time followed by its distance from UTC, leaving the digits of both to
 * DateTime.
 */
#include "platform/Clock.h"

#include <cstdlib>

namespace evermarch {
namespace {

constexpr std::size_t offsetLength = std::string_view("+01:00").size();

} // namespace

// An offset is read and written as the time of day that lies so far after midnight.

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    // Without this test the unsigned subtraction below would wrap around for a short text.
    if (text.size() < offsetLength) {
        return std::nullopt;
    }
    const std::size_t signAt = text.size() - offsetLength;
    const char sign = text[signAt];
    const auto local = DateTime::Parse(text.substr(0, signAt));
    // For "-01:30" this parses "0001-01-01T01:30:00", which lies 5400 seconds after midnight and
    // becomes -5400 below.
    const auto offset = DateTime::Parse(Text("0001-01-01T", text.substr(signAt + 1), ":00"));
    if (!local || !offset || (sign != '+' && sign != '-')) {
        return std::nullopt;
    }
    const auto seconds = static_cast<int>(offset->SecondsSince({}));
    return LocalTime{*local, sign == '-' ? -seconds : seconds};
}

Text LocalTime::ToText() const {
    const Text offset = DateTime{}.AddSeconds(std::abs(utcOffsetSeconds)).ToText();
    // Takes the five characters after the 'T', which leaves out the seconds.
    return Text(local.ToText(), utcOffsetSeconds < 0 ? '-' : '+',
                offset.View().substr(offset.View().find('T') + 1, offsetLength - 1));
}

} // namespace evermarch
