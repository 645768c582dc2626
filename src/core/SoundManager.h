#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// Plays the background music for as long as the player's switch is on.
class SoundManager {
public:
    SoundManager(Data& data, Platform& platform);

    void StartSoundManager();
    /// This also brings the music back after the app was paused.
    void SoundManagerRun();
    void SwitchMusicONOFF();

private:
    Data& data_;
    Music& backgroundMusic_;
    SceneObject musicOn_;
};

} // namespace evermarch
