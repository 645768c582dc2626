/*
 * Converts between a count of ticks since the start of year 1 and calendar text or Unix time.
 * Parse checks the shape of the text first and the ranges after that, and the calendar work is
 * left to std::chrono. No zone is known here; LocalTime adds it.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>

namespace evermarch {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;
// A '0' stands for any digit, and the other characters for themselves.
constexpr std::string_view layout = "0000-00-00T00:00:00";

// Does not check for digits, so the text must have passed the layout test.
int DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    int number = 0;
    for (const char digit : text.substr(start, count)) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

// The highest place sets the width: 7 with place 10 gives "07".
void AppendDigits(Text& text, std::int64_t number, int highestPlace) {
    for (int place = highestPlace; place > 0; place /= 10) {
        text.Append(static_cast<char>('0' + number / place % 10));
    }
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // With both ends given, a text that is too short or too long fails as well.
    if (!std::equal(text.begin(), text.end(), layout.begin(), layout.end(), fits)) {
        return std::nullopt;
    }
    const chrono::year_month_day date =
        chrono::year{DigitsAt(text, 0, 4)} / DigitsAt(text, 5, 2) / DigitsAt(text, 8, 2);
    const int hour = DigitsAt(text, 11, 2);
    const int minute = DigitsAt(text, 14, 2);
    const int second = DigitsAt(text, 17, 2);
    // ok() refuses days such as 30 February. Year 0 has a valid calendar date but lies before the
    // first day, so it would give negative ticks.
    if (!date.ok() || date.year() < chrono::year{1} || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = (chrono::sys_days{date} - firstDay).count();
    return DateTime{days * ticksPerDay + (hour * 3600 + minute * 60 + second) * ticksPerSecond};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // A default sys_days is 1 January 1970, so this is the distance from the first day to the Unix
    // epoch.
    constexpr std::int64_t unixEpoch = (chrono::sys_days{} - firstDay).count() * ticksPerDay;
    return {unixEpoch + milliseconds * (ticksPerSecond / 1000)};
}

Text DateTime::ToText() const {
    const chrono::year_month_day date{firstDay + chrono::days{Date()}};
    // Whole seconds only; the division drops any fraction.
    const std::int64_t seconds = ticks % ticksPerDay / ticksPerSecond;
    Text text;
    AppendDigits(text, static_cast<int>(date.year()), 1000);
    AppendDigits(text.Append('-'), static_cast<unsigned>(date.month()), 10);
    AppendDigits(text.Append('-'), static_cast<unsigned>(date.day()), 10);
    AppendDigits(text.Append('T'), seconds / 3600, 10);
    AppendDigits(text.Append(':'), seconds / 60 % 60, 10);
    AppendDigits(text.Append(':'), seconds % 60, 10);
    return text;
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto longest = static_cast<double>(maxTicks);
    // Clamped before rounding, because llround has no defined result for a value beyond its range.
    // The clamp below then stops the sum at 0 or maxTicks.
    const double step = std::clamp(seconds * ticksPerSecond, -longest, longest);
    return {std::clamp<std::int64_t>(ticks + std::llround(step), 0, maxTicks)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first, so that small differences between large counts are not rounded
    // away. The result is negative when `earlier` is the later one.
    return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}

} // namespace evermarch
