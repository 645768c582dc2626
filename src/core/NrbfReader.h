#pragma once

#include "core/Data.h"
#include "core/Fields.h"

#include <string_view>

namespace evermarch::nrbf {

/// Reads a record that any serializer wrote. Members are matched by name: unknown ones are
/// skipped, and missing ones keep their new-game value. Throws `FormatError`.
Data ReadData(std::string_view bytes);

/// The first field whose value `ReadData` refuses (a number that is not finite, a date outside
/// the calendar), or nothing.
const Field* FindUnloadableField(const Data& data);

} // namespace evermarch::nrbf
