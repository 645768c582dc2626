#pragma once

namespace evermarch {

/// The one looping piece of background music. `Pause` and `Resume` may be called every frame.
class Music {
public:
    virtual ~Music() = default;

    /// Plays from the beginning.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace evermarch
