#pragma once

#include "core/Fields.h"

#include <string>
#include <string_view>

namespace evermarch {

/// The record's fields as a script reads and writes them. Each throws `BadLine` when it must.
const Field& FieldNamed(std::string_view name);
std::string FieldToText(const Field& field, const Data& data);
void FieldFromText(const Field& field, Data& data, std::string_view text);

/// Whether the field stands in that relation (==, !=, <, <=, >, >=, or ~ for "to five digits") to
/// the value.
bool FieldIs(const Field& field, const Data& data, std::string_view relation,
             std::string_view value);

/// The shortest text that reads back as the same number.
std::string ShortestText(float number);

} // namespace evermarch
