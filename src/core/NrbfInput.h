#pragma once

#include "core/Nrbf.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace evermarch::nrbf {

/// Takes the format's plain values off the front of untrusted bytes. Whatever would reach past
/// their end throws `FormatError`.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    std::string_view Bytes(std::size_t count);
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1).front()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(LittleEndian(4)); }
    std::int64_t Int64() { return static_cast<std::int64_t>(LittleEndian(8)); }
    float Float() { return std::bit_cast<float>(Int32()); }
    double Double() { return std::bit_cast<double>(Int64()); }
    /// An `Int32` that must not be negative.
    std::int32_t Count();
    /// A text after its length.
    std::string_view String();
    /// One letter in UTF-8.
    std::string_view Character();

private:
    std::uint64_t LittleEndian(std::size_t size);

    std::string_view rest_;
};

} // namespace evermarch::nrbf
