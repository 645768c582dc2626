/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into a 24-bit group and writes
 * it as four letters. Decoding looks each letter up in `meanings` and has two paths:
 * `DecodeGroups` takes runs of plain digits four at a time, and the loop in `DecodeBase64` handles
 * white space, padding and foreign letters singly, then returns to the fast path at the next group
 * boundary.
 */
#include "core/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace evermarch {
namespace {

// A letter's position is its digit value, for encoding and for building the table alike.
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padLetter = '=';

/// What a letter can be besides one of the 64 digits.
constexpr std::uint8_t padding = 64;
constexpr std::uint8_t whiteSpace = 65;
constexpr std::uint8_t foreign = 66;
/// So that one test of four letters together finds any that is not a digit.
static_assert((padding & whiteSpace & foreign) == padding);

// Everything starts as foreign, and the known letters then overwrite their entries. Indexes go
// through an unsigned byte because `char` may be signed, and a letter above 127 would then give a
// negative index.
constexpr std::array<std::uint8_t, 256> meanings = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(foreign);
    for (std::size_t digit = 0; digit < alphabet.size(); ++digit) {
        table[static_cast<std::uint8_t>(alphabet[digit])] = static_cast<std::uint8_t>(digit);
    }
    for (const char space : std::string_view(" \t\r\n")) {
        table[static_cast<std::uint8_t>(space)] = whiteSpace;
    }
    table[padLetter] = padding;
    return table;
}();

std::uint8_t Meaning(char letter) {
    return meanings[static_cast<std::uint8_t>(letter)];
}

void Put(std::uint32_t group, char*& next) {
    *next++ = static_cast<char>(group >> 16);
    *next++ = static_cast<char>(group >> 8);
    *next++ = static_cast<char>(group);
}

/// Nearly all of a text is groups of four digits, which are taken whole here as far as they go.
/// Gives where they stop.
std::size_t DecodeGroups(std::string_view text, std::size_t at, char*& next) {
    for (; text.size() - at >= 4; at += 4) {
        const std::uint32_t first = Meaning(text[at]);
        const std::uint32_t second = Meaning(text[at + 1]);
        const std::uint32_t third = Meaning(text[at + 2]);
        const std::uint32_t fourth = Meaning(text[at + 3]);
        // Digits stay below 64, so the bit of 64 is set only by one of the three special meanings.
        // The group is then left untouched for the caller to take letter by letter.
        if (((first | second | third | fourth) & padding) != 0) {
            break;
        }
        // "TWFu" has the digits 19, 22, 5 and 46, which join to 0x4D616E, the bytes of "Man".
        Put(first << 18 | second << 12 | third << 6 | fourth, next);
    }
    return at;
}

} // namespace

// `bytes` must not view `text`, which is resized before the bytes are read.
void EncodeBase64(std::string_view bytes, std::string& text) {
    const auto byteAt = [bytes](std::size_t at) -> std::uint32_t {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
    };
    // Rounds up, so 4 bytes make 2 groups and 8 letters.
    const std::size_t groups = (bytes.size() + 2) / 3;
    text.resize(groups * 4);
    char* next = text.data();
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::uint32_t group = byteAt(at) << 16 | byteAt(at + 1) << 8 | byteAt(at + 2);
        *next++ = alphabet[group >> 18];
        *next++ = alphabet[group >> 12 & 63];
        *next++ = alphabet[group >> 6 & 63];
        *next++ = alphabet[group & 63];
    }
    // The missing bytes were encoded as zeros, and their letters are overwritten from the end: 4
    // bytes in 2 groups leave 6 - 4 = 2 pads.
    std::fill_n(text.rbegin(), groups * 3 - bytes.size(), padLetter);
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Room for the most that the text can hold. White space and pads only make the result shorter,
    // and the last resize cuts it.
    std::string bytes(text.size() / 4 * 3, '\0');
    char* next = bytes.data();
    std::uint32_t group = 0;
    std::size_t letters = 0;
    int pads = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only at a group boundary, or the digits would be joined wrongly. After a pad the fast
        // path stays closed, because any further digit must be refused below.
        if (letters % 4 == 0 && pads == 0) {
            const std::size_t start = at;
            at = DecodeGroups(text, at, next);
            letters += at - start;
            if (at == text.size()) {
                break;
            }
        }
        std::uint8_t digit = Meaning(text[at]);
        if (digit == whiteSpace) {
            continue;
        }
        if (digit == padding) {
            ++pads;
            // A pad fills its place with zero bits, so the last group still completes and is
            // written.
            digit = 0;
        } else if (digit == foreign || pads > 0) {
            return std::nullopt;
        }
        // Bits of earlier groups may remain above the lower 24, but `Put` casts them away.
        group = group << 6 | digit;
        if (++letters % 4 == 0) {
            Put(group, next);
        }
    }
    if (letters % 4 != 0 || pads > 2) {
        return std::nullopt;
    }
    // "QQ==" has 4 letters and 2 pads, so 3 - 2 = 1 byte is kept.
    bytes.resize(letters / 4 * 3 - pads);
    return bytes;
}

} // namespace evermarch
