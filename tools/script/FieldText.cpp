/*
 * Turns fields of the record into text and back, and compares them with a value given as text.
 * Field::In yields a pointer to the field in its own type; std::visit hands it to Parse, Print or
 * Relates, which choose the conversion for that type while compiling. Unknown names, unfit values
 * and unknown relations end in a BadLine.
 */
#include "script/FieldText.h"

#include "script/Words.h"

#include <array>
#include <type_traits>

namespace evermarch {
namespace {

template <typename Value>
Value Parse(std::string_view text) {
    std::optional<Value> value;
    // Bool comes first because it counts as arithmetic too, and would otherwise be read as a
    // number.
    if constexpr (std::is_same_v<Value, bool>) {
        if (text == "true" || text == "false") {
            value = text == "true";
        }
    } else if constexpr (std::is_arithmetic_v<Value>) {
        value = ParseNumber<Value>(text);
    } else {
        value = Value::Parse(text);
    }
    if (!value) {
        throw BadLine("'" + std::string(text) + "' is not a value that fits here");
    }
    return *value;
}

template <typename Value>
std::string Print(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<Value>) {
        // Without a format, std::to_chars writes the fewest digits that read back as the same
        // number, which ShortestText relies on.
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
    } else if constexpr (std::is_same_v<Value, LargeNumber>) {
        return std::string(value.ToExactText());
    } else {
        return std::string(value.ToText());
    }
}

template <typename Value>
bool Relates(const Value& own, std::string_view relation, const Value& other) {
    if constexpr (std::is_convertible_v<Value, LargeNumber>) {
        // The margin is a ten-thousandth of the value asked for: against 1000, 1000.05 passes and
        // 1000.2 does not. Against 0 it is 0, so equality is needed.
        if (relation == "~") {
            const auto size = [](LargeNumber number) { return std::max(number, -number); };
            return size(LargeNumber(own) - other) <= size(other) * 1e-4;
        }
    }
    const std::array<std::pair<std::string_view, bool>, 6> relations{{
        {"==", own == other},
        {"!=", own != other},
        {"<", own < other},
        {"<=", own <= other},
        {">", own > other},
        {">=", own >= other},
    }};
    for (const auto& [sign, holds] : relations) {
        if (sign == relation) {
            return holds;
        }
    }
    throw BadLine("'" + std::string(relation) + "' is no relation");
}

} // namespace

const Field& FieldNamed(std::string_view name) {
    const Field* field = FindField(name);
    if (field == nullptr) {
        throw BadLine("there is no field '" + std::string(name) + "'");
    }
    return *field;
}

std::string FieldToText(const Field& field, const Data& data) {
    return std::visit([](const auto* value) { return Print(*value); }, field.In(data));
}

void FieldFromText(const Field& field, Data& data, std::string_view text) {
    // Parse throws before the assignment, so a bad text leaves the field as it was.
    std::visit([&]<typename Value>(Value* value) { *value = Parse<Value>(text); }, field.In(data));
}

bool FieldIs(const Field& field, const Data& data, std::string_view relation,
             std::string_view value) {
    return std::visit(
        [&]<typename Value>(const Value* own) {
            return Relates(*own, relation, Parse<Value>(value));
        },
        field.In(data));
}

std::string ShortestText(float number) {
    return Print(number);
}

} // namespace evermarch
