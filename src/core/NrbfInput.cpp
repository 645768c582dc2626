/*
 * Each read goes through `Bytes`, which checks the length before it moves the front of `rest_`;
 * the other methods only work out how many bytes to take and what they mean. The views it gives
 * point into the caller's bytes, which must outlive them.
 */
#include "core/NrbfInput.h"

#include <algorithm>

namespace evermarch::nrbf {
namespace {

constexpr int longestLengthPrefix = 5;

} // namespace

std::string_view Input::Bytes(std::size_t count) {
    if (count > rest_.size()) {
        throw FormatError("it is cut short");
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::int32_t Input::Count() {
    const std::int32_t count = Int32();
    if (count < 0) {
        throw FormatError("a count is negative");
    }
    return count;
}

std::string_view Input::String() {
    std::uint64_t length = 0;
    for (int place = 0; place < longestLengthPrefix; ++place) {
        const std::uint64_t byte = Byte();
        // For 0xAC 0x02 the first byte gives 44 and the second 2 << 7 = 256, together 300.
        length |= (byte % lengthContinues) << (place * lengthBitsPerByte);
        if (byte < lengthContinues) {
            return Bytes(length);
        }
    }
    throw FormatError("the length of a text has no end");
}

std::string_view Input::Character() {
    // A first byte that is not the only one begins with as many ones as there are bytes.
    const auto first = static_cast<std::uint8_t>(rest_.empty() ? 0 : rest_.front());
    // 0xE2 begins with three ones and takes three bytes; a plain letter begins with none and takes
    // one.
    return Bytes(std::max(std::countl_one(first), 1));
}

std::uint64_t Input::LittleEndian(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    for (const char byte : Bytes(size)) {
        value |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return value;
}

} // namespace evermarch::nrbf
