#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

namespace evermarch {

/// Keeps the errors and the latest debug line.
class MemoryLog final : public Log {
public:
    void Debug(std::string_view line) override { lastDebug = line; }
    void Error(std::string_view line) override { errors.emplace_back(line); }

    std::string lastDebug;
    std::vector<std::string> errors;
};

} // namespace evermarch
