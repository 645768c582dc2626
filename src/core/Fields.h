#pragma once

#include "core/LargeNumber.h"
#include "platform/DateTime.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace evermarch {

struct Data;

/// Where a stored field lies in one record.
using FieldPointer = std::variant<LargeNumber*, int*, float*, double*, bool*, DateTime*>;
using ConstFieldPointer = std::variant<const LargeNumber*, const int*, const float*, const double*,
                                       const bool*, const DateTime*>;

/// The description of one stored field of `Data`.
struct Field {
    /// The name in the save file.
    std::string name;

    FieldPointer In(Data& data) const;
    ConstFieldPointer In(const Data& data) const;
};

/// Every stored field, in stored order.
std::span<const Field> StoredFields();
/// Nothing when no field has that stored name.
const Field* FindField(std::string_view name);

} // namespace evermarch
