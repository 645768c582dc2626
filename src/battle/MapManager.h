#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// Draws the world map, and the notice that the castle needs a higher stage.
class MapManager {
public:
    MapManager(const Data& data, Platform& platform);

    /// Not a step of the frame: the scene runs it, and each run takes a frame's time off the
    /// notice.
    void MapManagerRun();
    void PlayerPositionRun();
    /// The notice comes up with the next run.
    void StartNeedStageNotice();

private:
    void ShowStagesReached();
    void OpenRegions();
    void PlaceHero();

    const Data& data_;
    const FrameTime& time_;
    /// The seconds that the notice has left.
    LargeNumber showNeedStage_;

    SceneScope objects_;
    SceneObject needStageNotice_ = objects_("ShowNeedStage");
    SceneObject maxStageText_ = objects_("maxStageText");
    SceneObject infinityStage_ = objects_("InfinityStage");
    SceneObject infinityStageText_ = objects_("infinityStageText");
    SceneGroup regionLocks_ = objects_.Group(
        {"SnowMountainLocked", "DarkForestLocked", "BeachLocked", "DesertLocked", "CavesLocked",
         "SwampLocked", "RuinsLocked", "DarkLandsLocked", "DarkCastleLocked"});
    SceneObject infinityLock_ = objects_("InfinityRuveLocked");
    /// One for every fifth stage, then the portal.
    SceneGroup stageMarkers_;
    /// The same, after one for the first stages.
    SceneGroup playerMarkers_;
};

} // namespace evermarch
