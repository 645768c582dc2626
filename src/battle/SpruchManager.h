#pragma once

#include "core/Data.h"
#include "core/Navigation.h"
#include "platform/Platform.h"

namespace evermarch {

/// Lets the hero speak a saying ("Spruch") in a bubble ("Sprechblase") at certain stages.
class SpruchManager {
public:
    SpruchManager(Data& data, Platform& platform, const Navigation& navigation);

    void SpruchManagerRun();
    void CloseSprechblase();
    void SwitchSprechblaseOnOff();

private:
    void SayWhatIsDue();
    void Say(std::string_view saying);
    void RunBubble();

    Data& data_;
    const FrameTime& time_;
    Random& random_;
    const Navigation& navigation_;
    /// Holds further sayings back until the hero stands, silent, just before a 25th stage.
    bool hasExecuted_ = false;

    SceneScope objects_;
    SceneObject switchMark_ = objects_("sprechblaseON");
    SceneObject bubble_ = objects_("ShowSprechblase");
    SceneObject onHomeView_ = objects_("SprechblaseHome");
    SceneObject onHeroScreen_ = objects_("SprechblaseChar");
    SceneObject currentSpruchText_ = objects_("currentSpruchText");
};

} // namespace evermarch
