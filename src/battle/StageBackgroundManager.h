#pragma once

#include "core/Bobbing.h"
#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// Shows the region that the hero is in, and its banner when he first enters it in a run.
class StageBackgroundManager {
public:
    StageBackgroundManager(Data& data, Platform& platform);

    void StageBackgroundRun();

private:
    void RunBannerTimer();
    /// Both take a row of the table of regions, from 1, or 0 for no region.
    void ShowRegion(int row);
    void AnnounceRegion(int row);

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    Bobbing nextRegionArrow_;
    SceneObject stageBackgroundText_ = objects_("stageBackgroundText");
    /// On the home view, the start screen and the hero screen.
    std::array<SceneGroup, 3> backdrops_;
    /// "Weg" is the path to the castle.
    SceneGroup castlePath_ =
        objects_.Group({"GreenFieldsWeg", "GreenFieldsWegStartScreen", "GreenFieldsWegCharScreen"});
    SceneObject banner_ = objects_("NextStageBG");
    SceneObject bannerText_ = objects_("nextStageBGText");
    SceneGroup bannerPictures_;
    SceneGroup hiddenByBanner_ = objects_.Group({"NextBeginnerGuide", "NextBattleSpeed"});
};

} // namespace evermarch
