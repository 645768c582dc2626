/*
 * Walks the record stream once, front to back, and keeps just the root's members, the class
 * layouts and the large numbers. `ReadRecord` and `ReadSlots` call each other for nested objects
 * and arrays. What is of no use is still read value by value, because the stream does not say
 * where an object or an array ends. References are resolved after the last record, when all large
 * numbers are known.
 */
#include "core/NrbfParser.h"

#include "core/Nrbf.h"
#include "core/NrbfInput.h"

#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace evermarch::nrbf {
namespace {

// `ReadRecord` recurses once per level, so without a limit a small stream of nested objects could
// use up the call stack.
constexpr int deepestNesting = 64;
/// Of the six shapes of an array, the last three give a lower bound for each dimension.
constexpr std::uint8_t firstShapeWithBounds = 3;
constexpr std::uint8_t arrayShapes = 6;

/// A primitive is stored bare; all else (no value here) comes as a record that says what it is.
using SlotType = std::optional<Primitive>;

// What one class description says, kept because later objects of the class refer to it instead of
// repeating it. Names and types share their index.
struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<SlotType> memberTypes;
    /// Where the members of a large number are, if the class has them.
    std::int64_t mantissaAt = -1;
    // An index is never negative, so -1 matches no member in `ReadObject`.
    std::int64_t exponentAt = -1;
};

/// What fills a member or an array's element. Only a run of nulls fills more than one.
struct Slots {
    // A default value holds `Other`, the first alternative, so an empty `Slots` stands for one
    // slot with nothing usable in it.
    Value value;
    std::int64_t count = 1;
};

class Parser {
public:
    Parser(std::string_view bytes, std::int64_t mostMembers)
        : input_(bytes), membersLeft_(mostMembers) {}

    RootObject Parse() {
        ReadHeader();
        for (Record record = NextRecord(); record != Record::messageEnd; record = NextRecord()) {
            ReadRecord(record, 0);
        }
        if (!root_) {
            throw FormatError("its root is not an object");
        }
        RootObject root = std::move(*root_);
        for (Member& member : root.members) {
            // This has to wait for the end of the stream, since a member may refer to an object
            // that is written after the root.
            Resolve(member.value);
        }
        return root;
    }

private:
    // The version numbers are read inside the condition, major before minor, so the order of its
    // operands is the order of the bytes.
    void ReadHeader() {
        const auto record = Record{input_.Byte()};
        rootId_ = input_.Int32();
        input_.Int32(); // The headers of a remote call.
        if (record != Record::streamHeader || input_.Int32() != majorVersion ||
            input_.Int32() != minorVersion) {
            throw FormatError("it has no header");
        }
    }

    /// A library may be announced before any record, and its name does not matter.
    Record NextRecord() {
        auto record = Record{input_.Byte()};
        while (record == Record::library) {
            input_.Int32();
            input_.String();
            record = Record{input_.Byte()};
        }
        return record;
    }

    // Reads what follows a record's first byte. Top-level records start at depth 0, and
    // `ReadSlots` adds one for each level inside.
    Slots ReadRecord(Record record, int depth) {
        if (depth > deepestNesting) {
            throw FormatError("its objects are nested too deeply");
        }
        switch (record) {
        case Record::classWithId:
        case Record::systemClassWithMembersAndTypes:
        case Record::classWithMembersAndTypes:
            return {ReadObject(record, depth)};
        case Record::binaryArray:
        case Record::arraySinglePrimitive:
        case Record::arraySingleObject:
        case Record::arraySingleString:
            SkipArray(record, depth);
            return {};
        case Record::objectString:
            input_.Int32();
            input_.String();
            return {};
        case Record::memberPrimitiveTyped:
            return {ReadPrimitive(Primitive{input_.Byte()})};
        case Record::memberReference:
            return {Reference{input_.Int32()}};
        case Record::objectNull:
            return {};
        case Record::objectNullMultiple256:
            return {Other(), input_.Byte()};
        case Record::objectNullMultiple:
            return {Other(), input_.Count()};
        default:
            throw FormatError("it holds a record that is unknown or out of place");
        }
    }

    // Reads one element or member and says how many slots it fills, at most `slotsLeft`. With
    // three slots left, a run of three nulls fits and a run of four is refused; it would take
    // `ReadObject` past the end of the member names. A run of zero is refused too, as it would not
    // move the caller's loop forward.
    Slots ReadSlots(SlotType type, std::int64_t slotsLeft, int depth) {
        const Slots slots =
            type ? Slots{ReadPrimitive(*type)} : ReadRecord(NextRecord(), depth + 1);
        if (slots.count < 1 || slots.count > slotsLeft) {
            throw FormatError("a run of nulls does not fit");
        }
        return slots;
    }

    // The alternative that is returned matters as much as the number: an `int32` stays one and is
    // not widened, and `ReadObject` accepts only a `double` mantissa with an `int64` exponent.
    Value ReadPrimitive(Primitive type) {
        switch (type) {
        case Primitive::boolean:
            return input_.Byte() != 0;
        case Primitive::int32:
            return input_.Int32();
        case Primitive::int64:
            return input_.Int64();
        case Primitive::float32:
            return input_.Float();
        case Primitive::float64:
            return input_.Double();
        case Primitive::dateTime:
            // The mask drops the zone bits, so times from different zones keep their ticks
            // unchanged.
            return DateTime{input_.Int64() & ticksMask};
        case Primitive::character:
            // Characters and decimals have no fixed size, so they cannot go through
            // `SizeOfUnused`.
            input_.Character();
            return Other();
        case Primitive::decimal:
            input_.String();
            return Other();
        default:
            input_.Bytes(SizeOfUnused(type));
            return Other();
        }
    }

    static std::size_t SizeOfUnused(Primitive type) {
        switch (type) {
        case Primitive::byte:
        case Primitive::signedByte:
            return 1;
        case Primitive::int16:
        case Primitive::uint16:
            return 2;
        case Primitive::uint32:
            return 4;
        case Primitive::uint64:
        case Primitive::timeSpan:
            return 8;
        default:
            throw FormatError("it holds an unknown kind of number");
        }
    }

    /// Reads the details that follow a binary type.
    SlotType ReadType(BinaryType type) {
        switch (type) {
        case BinaryType::primitive:
            return Primitive{input_.Byte()};
        case BinaryType::primitiveArray:
            input_.Byte();
            return std::nullopt;
        case BinaryType::systemClass:
            input_.String();
            return std::nullopt;
        case BinaryType::libraryClass:
            input_.String();
            input_.Int32();
            return std::nullopt;
        case BinaryType::string:
        case BinaryType::object:
        case BinaryType::objectArray:
        case BinaryType::stringArray:
            return std::nullopt;
        }
        throw FormatError("it holds an unknown type");
    }

    // Gives the layout of an object's class, either new or found by the number of the object that
    // first described it. The reference stays valid while nested objects add layouts, because a
    // map does not move its entries; `ReadObject` relies on this throughout its loop.
    const ClassLayout& ReadLayout(Record record, std::int32_t objectId) {
        if (record == Record::classWithId) {
            const auto known = layouts_.find(input_.Int32());
            if (known == layouts_.end()) {
                throw FormatError("an object is of a class that was never described");
            }
            return known->second;
        }
        const auto [entry, isNew] = layouts_.try_emplace(objectId);
        if (!isNew) {
            throw FormatError("two objects have the same number");
        }
        ClassLayout& layout = entry->second;
        layout.name = input_.String();
        const std::int32_t count = input_.Count();
        // The count is widened before one is added, so the largest `int32` does not overflow. With
        // 100 left, a class of 120 members gives 100 - 121 = -21 and is refused before `reserve`
        // asks for memory.
        membersLeft_ -= std::int64_t{count} + 1;
        if (membersLeft_ < 0) {
            throw FormatError("it describes far more members than a save has");
        }
        layout.memberNames.reserve(count);
        layout.memberTypes.reserve(count);
        for (std::int32_t at = 0; at < count; ++at) {
            const std::string_view name = input_.String();
            layout.memberNames.push_back(name);
            if (name == mantissaMember) {
                layout.mantissaAt = at;
            } else if (name == exponentMember) {
                layout.exponentAt = at;
            }
        }
        // The type bytes of all members come first as one block, and the details follow in the
        // same order. The block is therefore taken whole before `ReadType` reads any detail.
        for (const char type : input_.Bytes(layout.memberNames.size())) {
            layout.memberTypes.push_back(ReadType(static_cast<BinaryType>(type)));
        }
        if (record == Record::classWithMembersAndTypes) {
            input_.Int32(); // Its library.
        }
        return layout;
    }

    Value ReadObject(Record record, int depth) {
        const std::int32_t objectId = input_.Int32();
        const ClassLayout& layout = ReadLayout(record, objectId);
        // `root_` is set before the members are read, so a nested object that repeats the root's
        // number cannot replace it halfway.
        const bool isRoot = objectId == rootId_ && !root_;
        if (isRoot) {
            root_ = RootObject{layout.name, {}};
            root_->members.reserve(layout.memberNames.size());
        }

        Value mantissa;
        Value exponent;
        const std::int64_t count = std::ssize(layout.memberNames);
        // The step depends on what was read: a run of three nulls at member 2 leads on to member
        // 5. For the root, each of the three gets its own entry.
        for (std::int64_t at = 0; at < count;) {
            const Slots slots = ReadSlots(layout.memberTypes[at], count - at, depth);
            if (isRoot) {
                for (std::int64_t filled = at; filled < at + slots.count; ++filled) {
                    root_->members.push_back({layout.memberNames[filled], slots.value});
                }
            } else if (at == layout.mantissaAt) {
                mantissa = slots.value;
            } else if (at == layout.exponentAt) {
                exponent = slots.value;
            }
            at += slots.count;
        }

        // Both stay `Other` if the class lacks the members, if they have other types, or if this
        // is the root.
        if (!std::holds_alternative<double>(mantissa) ||
            !std::holds_alternative<std::int64_t>(exponent)) {
            return Other();
        }
        // The number is stored for references to it and also returned for the member that holds it
        // in place.
        return largeNumbers_[objectId] = {std::get<double>(mantissa),
                                          std::get<std::int64_t>(exponent)};
    }

    // The elements are dropped, but reading them still records class layouts and large numbers
    // that later records may refer to.
    void SkipArray(Record record, int depth) {
        input_.Int32(); // Its object number.
        std::int64_t left = 0;
        SlotType type;
        if (record == Record::binaryArray) {
            left = ReadArrayShape();
            type = ReadType(BinaryType{input_.Byte()});
        } else {
            left = input_.Count();
            if (record == Record::arraySinglePrimitive) {
                type = Primitive{input_.Byte()};
            }
        }
        // A run of nulls takes one round however long it is.
        while (left > 0) {
            left -= ReadSlots(type, left, depth).count;
        }
    }

    /// Gives the number of elements in all dimensions together.
    std::int64_t ReadArrayShape() {
        const std::uint8_t shape = input_.Byte();
        const std::int32_t rank = input_.Count();
        std::int64_t elements = 1;
        for (std::int32_t dimension = 0; dimension < rank; ++dimension) {
            // Both factors fit in 31 bits, so the product fits in 64 before it is checked. Lengths
            // of 3 and 4 give 12 elements.
            elements *= input_.Count();
            if (elements > std::numeric_limits<std::int32_t>::max()) {
                throw FormatError("an array is too large");
            }
        }
        if (shape >= arrayShapes) {
            throw FormatError("an array has an unknown shape");
        }
        if (shape >= firstShapeWithBounds) {
            input_.Bytes(rank * sizeof(std::int32_t));
        }
        return elements;
    }

    void Resolve(Value& value) const {
        if (const auto* reference = std::get_if<Reference>(&value)) {
            const auto target = largeNumbers_.find(reference->objectId);
            // A target that is no large number, or is not in the stream, becomes `Other`.
            value = target == largeNumbers_.end() ? Value() : target->second;
        }
    }

    Input input_;
    std::int64_t membersLeft_;
    std::int32_t rootId_ = 0;
    std::optional<RootObject> root_;
    /// Both by object number.
    std::map<std::int32_t, ClassLayout> layouts_;
    std::map<std::int32_t, LargeParts> largeNumbers_;
};

} // namespace

RootObject ParseRoot(std::string_view bytes, std::int64_t mostMembers) {
    return Parser(bytes, mostMembers).Parse();
}

} // namespace evermarch::nrbf
