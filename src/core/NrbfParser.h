#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace evermarch::nrbf {

/// Anything that no field of the record can hold: a text, an array, a null, another object.
struct Other {};

/// An object of any class that has a large number's two members.
struct LargeParts {
    double mantissa = 0;
    std::int64_t exponent = 0;
};

/// Stands for an object that is written elsewhere in the stream.
struct Reference {
    std::int32_t objectId = 0;
};

using Value = std::variant<Other, bool, std::int32_t, std::int64_t, float, double, DateTime,
                           LargeParts, Reference>;

struct Member {
    std::string_view name;
    Value value;
};

/// Its names point into the bytes that it was parsed from.
struct RootObject {
    std::string_view className;
    std::vector<Member> members;
};

/// Walks a whole stream and gives its root, with references to large numbers resolved. Nothing
/// that the stream names is ever created, and time and memory are bounded by the stream's size.
/// Throws `FormatError`, also for a class that leaves out its member types: without them nobody
/// can tell where a member ends. A stream whose classes describe more than `mostMembers` members
/// together, each class counting as one more, is refused before they are read: two bytes can
/// describe a member that takes dozens to hold.
RootObject ParseRoot(std::string_view bytes, std::int64_t mostMembers);

} // namespace evermarch::nrbf
