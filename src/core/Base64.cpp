#include "core/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace evermarch {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padLetter = '=';

/// What a letter can be besides one of the 64 digits.
constexpr std::uint8_t padding = 64;
constexpr std::uint8_t whiteSpace = 65;
constexpr std::uint8_t foreign = 66;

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

} // namespace

void EncodeBase64(std::string_view bytes, std::string& text) {
    const auto byteAt = [bytes](std::size_t at) -> std::uint32_t {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
    };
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
    std::fill_n(text.rbegin(), groups * 3 - bytes.size(), padLetter);
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    char* next = bytes.data();
    std::uint32_t group = 0;
    std::size_t letters = 0;
    int pads = 0;
    for (const char letter : text) {
        std::uint8_t digit = meanings[static_cast<std::uint8_t>(letter)];
        if (digit == whiteSpace) {
            continue;
        }
        if (digit == padding) {
            ++pads;
            digit = 0;
        } else if (digit == foreign || pads > 0) {
            return std::nullopt;
        }
        group = group << 6 | digit;
        if (++letters % 4 == 0) {
            *next++ = static_cast<char>(group >> 16);
            *next++ = static_cast<char>(group >> 8);
            *next++ = static_cast<char>(group);
        }
    }
    if (letters % 4 != 0 || pads > 2) {
        return std::nullopt;
    }
    bytes.resize(letters / 4 * 3 - pads);
    return bytes;
}

} // namespace evermarch
