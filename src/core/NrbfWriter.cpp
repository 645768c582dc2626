/*
 * Writes a record as one stream: header, library, the root's class description, its values and an
 * end mark. The values carry no names, so they must come in the order of the description; both go
 * through `StoredFields` for that. `Put` hands each argument to the `PutOne` overload for its
 * type, and so an argument's type decides how many bytes are written.
 */
#include "core/NrbfWriter.h"

#include "core/Fields.h"
#include "core/Nrbf.h"

#include <array>
#include <bit>
#include <type_traits>
#include <variant>

namespace evermarch::nrbf {
namespace {

constexpr std::string_view libraryName =
    "Evermarch, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view largeNumberClass = "LargeNumber";

constexpr std::int32_t noHeadersId = -1;
constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
/// Objects that are held by value, so that nothing refers to them, count down from here.
constexpr std::int32_t firstLargeNumberId = -3;

class Writer {
public:
    Writer(const Data& data, std::string& bytes) : data_(data), bytes_(bytes) {}

    void WriteStream() {
        Put(Record::streamHeader, rootId, noHeadersId, majorVersion, minorVersion);
        Put(Record::library, libraryId, libraryName);
        DescribeRoot();
        ForEachValue([this](auto value) { PutOne(value); });
        Put(Record::messageEnd);
    }

private:
    template <typename Visitor>
    void ForEachValue(Visitor visit) {
        for (const Field& field : StoredFields()) {
            std::visit(visit, field.Get(data_));
        }
    }

    void DescribeRoot() {
        // The cast makes the count four bytes wide; a plain `size()` could be written as eight.
        Put(Record::classWithMembersAndTypes, rootId, rootClass,
            static_cast<std::int32_t>(StoredFields().size()));
        for (const Field& field : StoredFields()) {
            // Without the view, the string would match the template for whole numbers instead of
            // the text overload.
            Put(std::string_view(field.name));
        }
        ForEachValue([this]<typename Type>(Type) {
            Put(std::is_same_v<Type, LargeNumber> ? BinaryType::libraryClass
                                                  : BinaryType::primitive);
        });
        // The details form a list of their own after all the type bytes, hence the separate pass.
        ForEachValue([this](auto value) { PutTypeOf(value); });
        Put(libraryId);
    }

    void PutTypeOf(LargeNumber) { Put(largeNumberClass, libraryId); }
    void PutTypeOf(std::int32_t) { Put(Primitive::int32); }
    void PutTypeOf(float) { Put(Primitive::float32); }
    void PutTypeOf(double) { Put(Primitive::float64); }
    void PutTypeOf(bool) { Put(Primitive::boolean); }
    void PutTypeOf(DateTime) { Put(Primitive::dateTime); }

    template <typename... Values>
    void Put(Values... values) {
        (PutOne(values), ...);
    }

    /// The first large number describes the class, and the others point to that description.
    void PutOne(LargeNumber number) {
        // The numbers run -3, -4, -5 and so on, so only the first equals `firstLargeNumberId`.
        const std::int32_t objectId = nextLargeNumberId_--;
        if (objectId == firstLargeNumberId) {
            const std::int32_t memberCount = 2;
            Put(Record::classWithMembersAndTypes, objectId, largeNumberClass, memberCount);
            Put(mantissaMember, exponentMember, BinaryType::primitive, BinaryType::primitive);
            Put(Primitive::float64, Primitive::int64, libraryId);
        } else {
            Put(Record::classWithId, objectId, firstLargeNumberId);
        }
        Put(number.Mantissa(), number.Exponent());
    }

    void PutOne(std::string_view text) {
        std::size_t length = text.size();
        // The cast to `char` cuts off the higher bits. A length of 300 gives 0xAC, then 300 >> 7 =
        // 2 as the last byte.
        for (; length >= lengthContinues; length >>= lengthBitsPerByte) {
            bytes_ += static_cast<char>(length | lengthContinues);
        }
        bytes_ += static_cast<char>(length);
        bytes_ += text;
    }

    void PutOne(DateTime time) { PutOne(static_cast<std::uint64_t>(time.ticks) | localTime); }
    void PutOne(float number) { PutOne(std::bit_cast<std::int32_t>(number)); }
    void PutOne(double number) { PutOne(std::bit_cast<std::int64_t>(number)); }

    /// Integers, switches and the format's codes, low byte first.
    template <typename Whole>
    void PutOne(Whole value) {
        std::array<char, sizeof(Whole)> littleEndian;
        // A negative number is widened with ones, but only its own size is written: -3 as an
        // `int32` gives FD FF FF FF.
        auto bits = static_cast<std::uint64_t>(value);
        for (char& byte : littleEndian) {
            byte = static_cast<char>(bits);
            bits >>= 8;
        }
        bytes_.append(littleEndian.data(), littleEndian.size());
    }

    const Data& data_;
    std::string& bytes_;
    std::int32_t nextLargeNumberId_ = firstLargeNumberId;
};

} // namespace

// The old content goes first, because `Writer` only appends and the header must stand at the
// front.
void WriteData(const Data& data, std::string& bytes) {
    bytes.clear();
    Writer(data, bytes).WriteStream();
}

} // namespace evermarch::nrbf
