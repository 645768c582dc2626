/*
 * Keeps the music and its mark on screen in step with a switch in the shared data. Flipping the
 * switch changes only the data, and the next SoundManagerRun resumes or pauses the track.
 */
#include "core/SoundManager.h"

namespace evermarch {

SoundManager::SoundManager(Data& data, Platform& platform)
    : data_(data), backgroundMusic_(platform.music),
      musicOn_(platform.scene.Object("SoundManager.musicON")) {}

void SoundManager::StartSoundManager() {
    backgroundMusic_.Play();
}

void SoundManager::SoundManagerRun() {
    const bool on = data_.backgroundMusicOnOff == 1;
    musicOn_.SetShown(on);
    if (on) {
        backgroundMusic_.Resume();
    } else {
        backgroundMusic_.Pause();
    }
}

void SoundManager::SwitchMusicONOFF() {
    // A value other than 1 counts as off, so it becomes 1.
    data_.backgroundMusicOnOff = data_.backgroundMusicOnOff == 1 ? 0 : 1;
}

} // namespace evermarch
