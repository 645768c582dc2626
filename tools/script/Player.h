#pragma once

#include "script/Playthrough.h"

#include <functional>
#include <string>
#include <vector>

namespace evermarch {

/// Plays as a diligent beginner would. He never sees the record: he follows the badges on screen,
/// opens the sheet behind each, and taps what it marks as affordable. He spends no diamonds.
class Player {
public:
    /// Taps "Class.Action", or the button to a location.
    using Hand = std::function<void(std::string_view control)>;

    Player(Playthrough& play, Hand hand, float frameSeconds);

    /// The errand at hand is finished, so it may take a little longer.
    void Play(double seconds);

private:
    struct Offer {
        std::string marker;
        std::string control;
        std::string blocker = {};
    };
    using Way = std::vector<std::string_view>;
    /// A sheet that is worth a visit while one of its offers is marked.
    struct Errand {
        /// Shown while the way there is open; empty when it always is.
        std::string_view door;
        Way wayThere;
        std::vector<Offer> offers;
        Way wayBack;
    };

    static std::vector<Errand> Errands();

    void Run(const Errand& errand);
    void GetUp();
    bool Sees(std::string_view object) const;
    bool IsOpen(const Offer& offer) const;
    void Follow(const Way& way);
    void Tap(std::string_view control);
    void Wait();

    Playthrough& play_;
    Hand hand_;
    float frameSeconds_;
    double secondsPlayed_ = 0;
};

} // namespace evermarch
