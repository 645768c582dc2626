/*
 * Keeps the clock, the music and the device inside the process, with their state in public fields
 * that the owner sets or reads directly.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Music.h"

#include <string>
#include <vector>

namespace evermarch {

/// Shows whatever it is set to.
class MemoryClock final : public Clock {
public:
    LocalTime Now() const override { return now; }

    LocalTime now;
};

// `Play` and `Resume` leave the same state, so a restart looks like a continuation.
class MemoryMusic final : public Music {
public:
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    void Resume() override { playing = true; }

    bool playing = false;
};

class MemoryDevice final : public Device {
public:
    Text AppVersion() const override { return Text(EVERMARCH_VERSION); }
    Text Resolution() const override { return Text("1080 x 1920 @ 60Hz"); }
    // Copied, since the view may not outlast the call. Repeats are kept, in order.
    void OpenWebPage(std::string_view address) override { openedPages.emplace_back(address); }

    std::vector<std::string> openedPages;
};

} // namespace evermarch
