#pragma once

#include "core/LargeNumber.h"
#include "platform/DateTime.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace evermarch {

struct Data;

using FieldValue = std::variant<LargeNumber, int, float, double, bool, DateTime>;
/// Where a stored field lies in one record.
using FieldPointer = std::variant<LargeNumber*, int*, float*, double*, bool*, DateTime*>;
using ConstFieldPointer = std::variant<const LargeNumber*, const int*, const float*, const double*,
                                       const bool*, const DateTime*>;

/// Which of the two full resets give a field its start value.
enum class ResetScope {
    Both, ///< A new game and a rebirth.
    New, ///< Only a new game.
    None,
};

/// The description of one stored field of `Data`.
struct Field {
    /// The name in the save file.
    std::string name;
    /// What a new record holds, which also tells the field's type.
    FieldValue start;
    /// Nothing when a prestige leaves the field alone.
    std::optional<FieldValue> prestige;
    ResetScope scope = ResetScope::None;
    /// In bytes from the start of the record.
    std::ptrdiff_t offset = 0;

    FieldPointer In(Data& data) const;
    ConstFieldPointer In(const Data& data) const;

    FieldValue Get(const Data& data) const;
    /// The value must be of the field's own type.
    void Set(Data& data, const FieldValue& value) const;
};

/// Every stored field, in stored order.
std::span<const Field> StoredFields();
/// Nothing when no field has that stored name.
const Field* FindField(std::string_view name);

} // namespace evermarch
