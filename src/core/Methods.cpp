/*
 * Turns amounts, times and progress into the short texts and bar fills a player sees. An amount is
 * split into a count of hundredths and a power of 1000, and that power picks its suffix from a
 * table, a pair of letters or a name built from its digits. The time formats first cut their
 * seconds to a whole, limited number, then split it into two-digit fields. Nothing is kept between
 * calls.
 */
#include "core/Methods.h"

#include "core/TimeUnits.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace evermarch::Methods {
namespace {

/// The first powers of 1000. Those after them are "aa", "ab" and so on, up to "dr".
constexpr std::array<std::string_view, 5> standardNotation{"", "K", "M", "B", "T"};
constexpr int alphabetLength = 26;
/// From here on a suffix is built from the digits of its power of 1000.
constexpr int firstBuiltExponent = 303;

/// The names of a group's units, tens and hundreds.
constexpr std::array<std::array<std::string_view, 10>, 3> standardPrefixes{{
    {"", "U", "D", "T", "Qa", "Qt", "Sx", "Sp", "O", "N"},
    {"", "Dc", "Vg", "Tg", "Qd", "Qi", "Se", "St", "Og", "Nn"},
    {"", "Ce", "Dn", "Tc", "Qe", "Qu", "Sc", "Si", "Oe", "Ne"},
}};
/// The mark after each group of three digits, as far as a 64-bit exponent has groups.
constexpr std::array<std::string_view, 7> standardPrefixes2{"",    "MI-", "MC-", "NA-",
                                                            "PC-", "FM-", "SX-"};
/// Up to this mark a group of 1 goes without its "U": "MI", not "UMI".
constexpr int lastBareMark = 5;
// Stays under the largest 64-bit integer, about 9.22e18, so that the cast in GetAbbreviation is in
// range.
constexpr double highestNamedExponent = 9e18;

constexpr LargeNumber leastFill = 0.01;

constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;
/// A countdown that never ends stops at "99999:23:59:59".
constexpr double longestDuration = 100'000 * secondsPerDay - 1;

char Digit(std::int64_t digit) {
    return static_cast<char>('0' + digit);
}

/// For a letter or two this is much quicker than copying them as a block.
void AppendLetters(Text& text, std::string_view letters) {
    for (const char letter : letters) {
        text.Append(letter);
    }
}

// Writes exponent / 3 - 1 in groups of three digits, the highest group first. Exponent 306 gives
// 101, "U" and "Ce". Exponent 3006 gives 1001: the upper group goes bare as "MI-", the lower adds
// "U".
void AppendBuiltName(Text& text, std::int64_t exponent) {
    std::array<std::int64_t, standardPrefixes2.size()> groups{};
    int groupCount = 0;
    for (std::int64_t rest = exponent / 3 - 1; rest > 0; rest /= 1000) {
        groups[groupCount++] = rest % 1000;
    }

    for (int mark = groupCount - 1; mark >= 0; --mark) {
        const std::int64_t group = groups[mark];
        const bool bare = group == 1 && mark >= 1 && mark <= lastBareMark;
        if (!bare) {
            AppendLetters(text, standardPrefixes[0][group % 10]);
            AppendLetters(text, standardPrefixes[1][group / 10 % 10]);
            AppendLetters(text, standardPrefixes[2][group / 100]);
        }
        AppendLetters(text, standardPrefixes2[mark]);
    }
    // With nothing after it a mark loses its hyphen: exponent 3003 gives 1000, "MI-", shown as
    // "MI".
    if (text.View().ends_with('-')) {
        text = Slice(text, 0, -1);
    }
}

// Needs an exponent of 0 or more, as the table is indexed by its third. Exponent 15 is pair 0,
// "aa"; exponent 302 is pair 95 = 3 x 26 + 17, "dr".
void AppendSuffix(Text& text, std::int64_t exponent) {
    const std::int64_t thousands = exponent / 3;
    const std::int64_t pair = thousands - std::ssize(standardNotation);
    if (pair < 0) {
        AppendLetters(text, standardNotation[thousands]);
    } else if (exponent < firstBuiltExponent) {
        text.Append(static_cast<char>('a' + pair / alphabetLength));
        text.Append(static_cast<char>('a' + pair % alphabetLength));
    } else {
        AppendBuiltName(text, exponent);
    }
}

// NaN fails the comparison and becomes 0, like a negative time. The limit has to come before the
// cast, which is undefined for a double beyond the integer's range.
std::int64_t WholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, longestDuration)) : 0;
}

Text TwoDigits(std::int64_t number) {
    return number < 10 ? Text('0', Digit(number)) : Text(number);
}

Text MinutesAndSeconds(std::int64_t seconds) {
    return Text(TwoDigits(seconds / secondsPerMinute), ':', TwoDigits(seconds % secondsPerMinute));
}

} // namespace

Text Notate(LargeNumber amount) {
    const std::int64_t exponent = amount.Exponent();
    // 12,340 has exponent 4, so 4 % 3 + 1 = 2 digits stand before the point and 4 are asked for:
    // "12.34K". For 0.05, exponent -2, it is -1 + 2 = 1 digit, 5 hundredths.
    const std::int64_t wholePlaces = (exponent < 0 ? exponent : exponent % 3) + 1;
    const std::int64_t places = wholePlaces + 2;
    const std::int64_t hundredths = places < 0 ? 0 : amount.LeadingDigits(static_cast<int>(places));

    Text text;
    // What rounds to nothing shows as "0.00", without a minus.
    if (amount < 0 && hundredths != 0) {
        text.Append('-');
    }
    text.Append(hundredths / 100).Append('.');
    text.Append(Digit(hundredths / 10 % 10)).Append(Digit(hundredths % 10));
    if (exponent > 0) {
        AppendSuffix(text, exponent);
    }
    return text;
}

Text GetAbbreviation(LargeNumber exponent) {
    const double limited = std::clamp(exponent.ToDouble(), 0.0, highestNamedExponent);
    Text name;
    AppendBuiltName(name, static_cast<std::int64_t>(limited));
    return name;
}

// Only `end` counts from the back; a negative `start` becomes 0. The second clamp begins at
// `first`, so a reversed range gives an empty text, not a negative length.
Text Slice(std::string_view source, int start, int end) {
    const int length = static_cast<int>(source.size());
    const int first = std::clamp(start, 0, length);
    const int last = std::clamp(end < 0 ? end + length : end, first, length);
    return Text(source.substr(first, last - first));
}

Text PlainText(float number) {
    // The eighth digit is where a float's sums go astray: 0.1f x 3 is 0.30000001.
    constexpr int shownDigits = 7;
    const LargeNumber amount(number);
    return (amount.Exponent() < shownDigits ? amount.WithDigits(shownDigits) : amount).ToText();
}

Text PlainText(double number) {
    return LargeNumber(number).ToText();
}

// 176,709 seconds are 2 days, 1 hour and 309 seconds: "02:01:05:09".
Text FormatDuration(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    Text text;
    if (whole >= secondsPerDay) {
        text.Append(TwoDigits(whole / secondsPerDay)).Append(':');
    }
    if (whole >= secondsPerHour) {
        text.Append(TwoDigits(whole % secondsPerDay / secondsPerHour)).Append(':');
    }
    text.Append(MinutesAndSeconds(whole % secondsPerHour));
    return text;
}

Text FormatMinutesSeconds(double seconds) {
    return MinutesAndSeconds(WholeSeconds(seconds));
}

Text FormatHoursMinutesSeconds(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    const Text belowHour = MinutesAndSeconds(whole % secondsPerHour);
    return whole < secondsPerHour ? belowHour
                                  : Text(TwoDigits(whole / secondsPerHour), ':', belowHour);
}

float Fill(LargeNumber part, LargeNumber whole) {
    const LargeNumber share = part / whole;
    if (share > 1) {
        return 1;
    }
    return share < leastFill ? 0 : share.ToFloat();
}

// `speed` must not be 0. At 4, a bar going from 0 to 1 passes 0.25 and 0.4375; at 1 it arrives at
// once.
void FillSmooth(double& smooth, double actual, float speed) {
    smooth += (actual - smooth) / speed;
}

} // namespace evermarch::Methods
