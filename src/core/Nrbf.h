#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The terms of MS-NRBF, the published binary format for object graphs that a save is written in.
namespace evermarch::nrbf {

enum class Record : std::uint8_t {
    streamHeader = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    library = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    libraryClass = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    signedByte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;

/// The length of a text comes seven bits to a byte, low bits first; the top bit says "more".
inline constexpr int lengthBitsPerByte = 7;
inline constexpr std::uint8_t lengthContinues = 0x80;

/// The two bits above a date-time's ticks give its zone. The game knows only local time.
inline constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;
inline constexpr std::uint64_t localTime = std::uint64_t{1} << 63;

/// The names by which a save is known, whoever wrote it.
inline constexpr std::string_view rootClass = "Data";
inline constexpr std::string_view mantissaMember = "mantissa";
inline constexpr std::string_view exponentMember = "exponent";

/// Says why some bytes are not a save.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace evermarch::nrbf
