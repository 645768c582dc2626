#pragma once

#include "core/Data.h"
#include "core/EasedBar.h"
#include "platform/Platform.h"

namespace evermarch {

/// Turns experience into hero levels, and draws the level with its rank frame.
class ExpSystem {
public:
    ExpSystem(Data& data, Platform& platform);

    /// Draws first and levels up last, so a new level shows from the next frame on.
    void RunExpUI();
    void PlayerLevelBackgroundRun();

private:
    /// Brown, silver, gold or platinum.
    struct Rank {
        Rank(const SceneScope& objects, std::string_view word);

        /// With no star up to three.
        SceneGroup frames;
        /// The name plates and the bar's frame.
        SceneGroup plates;
    };

    void ShowLevel();
    void RunLevelUpPopup();
    void LevelUp();

    Data& data_;
    const FrameTime& time_;
    /// The levels gained while the popup has been up.
    int levelUpCounter_ = 0;

    SceneScope objects_;
    std::array<Rank, 4> ranks_{
        {{objects_, "Brown"}, {objects_, "Silver"}, {objects_, "Gold"}, {objects_, "Platin"}}};
    SceneObject playerLevelText_ = objects_("playerLevelText");
    SceneObject highestPlayerLevelText_ = objects_("highestPlayerLevelText");
    SceneObject expBarText_ = objects_("expBarText");
    EasedBar expBar_{objects_, "expBarFill"};
    SceneObject levelUp_ = objects_("LevelUp");
    SceneObject levelUpText_ = objects_("levelUpText");
    SceneObject showLevelUpCounter_ = objects_("ShowLevelUpCounter");
    SceneObject levelUpCounterText_ = objects_("levelUpCounterText");
    SceneObject apCounterText_ = objects_("APCounterText");
};

} // namespace evermarch
