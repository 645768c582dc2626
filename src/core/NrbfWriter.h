#pragma once

#include "core/Data.h"

#include <string>

namespace evermarch::nrbf {

/// Writes every stored field by name, in stored order. It replaces `bytes` and reuses its memory.
void WriteData(const Data& data, std::string& bytes);

} // namespace evermarch::nrbf
