/*
 * Turns a member's place in the sample into a byte offset, so `member` must lie inside that very
 * sample.
 */
#include "core/FieldTable.h"

namespace evermarch {

void FieldTable::Append(ResetScope scope, std::string_view name, const void* member,
                        const FieldValue& start) {
    const std::ptrdiff_t offset =
        static_cast<const std::byte*>(member) - reinterpret_cast<const std::byte*>(sample_);
    fields_.push_back({std::string(name), start, std::nullopt, scope, offset});
}

} // namespace evermarch
