#pragma once

namespace evermarch {

/// The one looping piece of background music. `Pause` and `Resume` may be called every frame.
class Music {
public:
    /// The build renders the music at this rate, and the host plays it so.
    static constexpr int sampleRate = 22050;

    virtual ~Music() = default;

    /// Plays from the beginning.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace evermarch
