#pragma once

#include <string_view>

namespace evermarch {

/// Lines for developers. The player never sees them.
class Log {
public:
    virtual ~Log() = default;

    virtual void Debug(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

} // namespace evermarch
