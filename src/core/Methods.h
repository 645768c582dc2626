#pragma once

#include "core/LargeNumber.h"
#include "platform/Text.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// How amounts, times and progress are shown.
namespace evermarch::Methods {

/// Two decimals and a suffix: "999.00", "1.23M", "1.00aa", "1.00UCe". Halves round away from zero.
Text Notate(LargeNumber amount);

/// The suffix of amounts with this exponent, from 303 on: "Ce", "UCe", "MI-U".
Text GetAbbreviation(LargeNumber exponent);

/// From `start` up to, not including, `end`. A negative `end` counts from the back.
Text Slice(std::string_view source, int start, int end);

/// A plain number without needless zeros: "12", "2.5". A float shows seven digits at most.
Text PlainText(float number);
Text PlainText(double number);

/// "05:09", from an hour on "01:05:09", from a day on "02:01:05:09". A negative time is "00:00".
Text FormatDuration(double seconds);
/// "05:09", and "65:09" beyond the hour.
Text FormatMinutesSeconds(double seconds);
/// "05:09", from an hour on "01:05:09", and "25:05:09" beyond the day.
Text FormatHoursMinutesSeconds(double seconds);

/// A bar's fill: 0, or from 0.01 up to 1. That of a whole of 0 is 0.
float Fill(LargeNumber part, LargeNumber whole);

/// Moves an eased bar 1 / `speed` of the way to its true fill, whatever the frame's time.
void FillSmooth(double& smooth, double actual, float speed);

template <typename Element>
std::vector<Element> CreateList(std::size_t capacity) {
    return std::vector<Element>(capacity);
}

/// Adds new elements until the list holds `length`; a longer list stays as it is.
template <typename Element>
void UpgradeCheck(std::vector<Element>& list, std::size_t length) {
    if (list.size() < length) {
        list.resize(length);
    }
}

} // namespace evermarch::Methods
