#pragma once

#include "core/Data.h"
#include "core/Fields.h"

#include <string_view>

namespace evermarch::nrbf {

/// Reads a record that any serializer wrote. Members are matched by name: unknown ones are
/// skipped, and missing ones keep their new-game value. Throws `FormatError`, also for a stream
/// that describes far more members than a save has.
Data ReadData(std::string_view bytes);

/// The same, for a record that is to be played. One that holds fewer than half of the record's
/// members is no save of this game, but some other record of that name or what is left of one.
Data ReadSave(std::string_view bytes);

/// The first field whose value `ReadData` refuses (a number that is not finite, a date outside
/// the calendar), or nothing.
const Field* FindUnloadableField(const Data& data);

} // namespace evermarch::nrbf
