#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace evermarch {

class SystemClock final : public Clock {
public:
    LocalTime Now() const override;

private:
    // Asking for the zone is slow, and the game reads the clock several times a frame.
    mutable std::int64_t offsetSecond_ = 0;
    mutable int utcOffsetSeconds_ = 0;
};

class SystemDevice final : public Device {
public:
    Text AppVersion() const override;
    Text Resolution() const override;
    void OpenWebPage(std::string_view address) override;
};

/// Debug lines show with QT_LOGGING_RULES="evermarch.debug=true".
class SystemLog final : public Log {
public:
    void Debug(std::string_view line) override;
    void Error(std::string_view line) override;
};

} // namespace evermarch
