#include "core/NrbfReader.h"

#include "core/Nrbf.h"
#include "core/NrbfParser.h"

#include <cmath>
#include <concepts>
#include <variant>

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

template <typename Type>
bool Assign(Type& field, const Value& value) {
    const Type* stored = std::get_if<Type>(&value);
    if (stored == nullptr || !IsLoadable(*stored)) {
        return false;
    }
    field = *stored;
    return true;
}

bool Assign(LargeNumber& field, const Value& value) {
    const auto* stored = std::get_if<LargeParts>(&value);
    if (stored == nullptr || !IsLoadable(stored->mantissa)) {
        return false;
    }
    field = LargeNumber::FromParts(stored->mantissa, stored->exponent);
    return true;
}

} // namespace

Data ReadData(std::string_view bytes) {
    const RootObject root = ParseRoot(bytes);
    if (root.className != rootClass) {
        throw FormatError("its root is of another class");
    }
    Data data;
    for (const Member& member : root.members) {
        const Field* field = FindField(member.name);
        const auto assign = [&member](auto* target) { return Assign(*target, member.value); };
        if (field != nullptr && !std::visit(assign, field->In(data))) {
            throw FormatError(field->name + " has a wrong type or an impossible value");
        }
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
