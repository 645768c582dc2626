#pragma once

#include "platform/Text.h"

#include <string_view>

namespace evermarch {

/// Facts about the app and what it runs on, and the way out to the system's browser.
class Device {
public:
    virtual ~Device() = default;

    virtual Text AppVersion() const = 0;
    /// As in "1080 x 1920 @ 60Hz".
    virtual Text Resolution() const = 0;
    virtual void OpenWebPage(std::string_view address) = 0;
};

} // namespace evermarch
