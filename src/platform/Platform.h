#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/FrameTime.h"
#include "platform/LocalAds.h"
#include "platform/Log.h"
#include "platform/Music.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"

namespace evermarch {

/// All that one run of the game asks of the world. The host supplies the services that reach
/// outside the process; the others are the same with and without a window.
struct Platform {
    Clock& clock;
    Files& files;
    Music& music;
    Device& device;
    Log& log;
    Random random;
    Settings settings{};

    Scene scene{};
    FrameTime time{};
    Preferences preferences{files, log};
    LocalAds ads{scene};
};

} // namespace evermarch
