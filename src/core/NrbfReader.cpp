/*
 * Turns a parsed root into a `Data` record. `Read` starts from the new-game values, finds a field
 * for each member and lets `Assign` store the value if its type and range fit. `ReadData` takes
 * whatever was found, while `ReadSave` also asks how much that was. `IsLoadable` serves both
 * loading and `FindUnloadableField`, so the two agree on what is refused.
 */
#include "core/NrbfReader.h"

#include "core/Nrbf.h"
#include "core/NrbfParser.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <variant>
#include <vector>

namespace evermarch::nrbf {
namespace {

bool IsLoadable(std::integral auto) {
    return true;
}

bool IsLoadable(std::floating_point auto number) {
    return std::isfinite(number);
}

bool IsLoadable(LargeNumber number) {
    return std::isfinite(number.Mantissa());
}

bool IsLoadable(DateTime time) {
    return time.ticks >= 0 && time.ticks <= DateTime::maxTicks;
}

// The type must match exactly; nothing is converted. A refused value leaves the field untouched.
template <typename Type>
bool Assign(Type& field, const Value& value) {
    const Type* stored = std::get_if<Type>(&value);
    if (stored == nullptr || !IsLoadable(*stored)) {
        return false;
    }
    field = *stored;
    return true;
}

// `Value` has no `LargeNumber` alternative, so the template above would not compile for it.
bool Assign(LargeNumber& field, const Value& value) {
    const auto* stored = std::get_if<LargeParts>(&value);
    if (stored == nullptr || !IsLoadable(stored->mantissa)) {
        return false;
    }
    field = LargeNumber::FromParts(stored->mantissa, stored->exponent);
    return true;
}

/// A save describes the record's members and the two of a large number. Some more are another
/// version's; several times as many are no save.
std::int64_t MostMembers() {
    constexpr std::int64_t timesTheRecord = 8;
    return timesTheRecord * std::ssize(StoredFields());
}

/// Fills a new record, and gives how many of its fields the stream held.
std::size_t Read(std::string_view bytes, Data& data) {
    const RootObject root = ParseRoot(bytes, MostMembers());
    if (root.className != rootClass) {
        throw FormatError("its root is of another class");
    }
    const std::span<const Field> fields = StoredFields();
    std::vector<bool> held(fields.size());
    std::size_t next = 0;
    for (const Member& member : root.members) {
        // They come in the record's order, which saves a search.
        const Field* field = next < fields.size() && fields[next].name == member.name
                                 ? &fields[next]
                                 : FindField(member.name);
        if (field == nullptr) {
            continue;
        }
        const auto assign = [&member](auto* target) { return Assign(*target, member.value); };
        if (!std::visit(assign, field->In(data))) {
            throw FormatError(field->name + " has a wrong type or an impossible value");
        }
        // After a gap the search sets the place anew: if the second of three fields is missing,
        // the third is found by name and `next` becomes 3. A repeated member overwrites the field
        // but counts once.
        next = static_cast<std::size_t>(field - fields.data());
        held[next++] = true;
    }
    return std::ranges::count(held, true);
}

} // namespace

Data ReadData(std::string_view bytes) {
    Data data;
    Read(bytes, data);
    return data;
}

Data ReadSave(std::string_view bytes) {
    Data data;
    // Doubling avoids rounding: of five fields, two are too few (4 < 5) and three suffice.
    if (2 * Read(bytes, data) < StoredFields().size()) {
        throw FormatError("it holds fewer than half of the record's members");
    }
    return data;
}

const Field* FindUnloadableField(const Data& data) {
    for (const Field& field : StoredFields()) {
        if (!std::visit([](auto value) { return IsLoadable(value); }, field.Get(data))) {
            return &field;
        }
    }
    return nullptr;
}

} // namespace evermarch::nrbf
