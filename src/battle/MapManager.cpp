#include "battle/MapManager.h"

#include "core/Timers.h"

#include <algorithm>

namespace evermarch {
namespace {

constexpr int stagesPerMarker = 5;
constexpr int stagesPerRegion = 100;
/// Beyond it lies the Infinity Ruve.
constexpr int lastStageOfRoad = 1000;
constexpr int needStageSeconds = 2;

/// The markers along the road, after those that `markers` begins with.
SceneGroup RoadMarkers(const SceneScope& objects, std::string_view word,
                       std::vector<SceneObject> markers = {}) {
    for (int stage = stagesPerMarker; stage <= lastStageOfRoad; stage += stagesPerMarker) {
        markers.push_back(objects(word, stage));
    }
    markers.push_back(objects(word, "Infinity"));
    return SceneGroup(std::move(markers));
}

} // namespace

MapManager::MapManager(const Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "MapManager"),
      stageMarkers_(RoadMarkers(objects_, "StagePos")),
      playerMarkers_(RoadMarkers(objects_, "PlayerPos", {objects_("PlayerPos1")})) {}

void MapManager::MapManagerRun() {
    maxStageText_.SetText(data_.stageMaxReached);
    infinityStage_.SetShown(data_.stageLevel > lastStageOfRoad);
    if (infinityStage_.IsShown()) {
        infinityStageText_.SetText(data_.stageLevel);
    }
    needStageNotice_.SetShown(RunPopupTimer(showNeedStage_, time_));
    PlayerPositionRun();
}

void MapManager::PlayerPositionRun() {
    ShowStagesReached();
    OpenRegions();
    PlaceHero();
}

void MapManager::StartNeedStageNotice() {
    showNeedStage_ = needStageSeconds;
}

/// A marker shows as soon as the one before it is reached, and only a rebirth hides it again.
void MapManager::ShowStagesReached() {
    const int reached = data_.stageMaxReached;
    if (reached < 1) {
        return;
    }
    const int count = reached > lastStageOfRoad
                          ? stageMarkers_.Count()
                          : std::min(reached / stagesPerMarker + 1, stageMarkers_.Count() - 1);
    for (int number = 1; number <= count; ++number) {
        stageMarkers_.Number(number).Show();
    }
}

/// A region opens one stage before its first, except the last.
void MapManager::OpenRegions() {
    for (int number = 1; number <= regionLocks_.Count(); ++number) {
        regionLocks_.Number(number).SetShown(data_.stageMaxReached < number * stagesPerRegion);
    }
    infinityLock_.SetShown(data_.stageMaxReached <= lastStageOfRoad);
}

void MapManager::PlaceHero() {
    const int stage = data_.stageLevel;
    if (stage < 1) {
        playerMarkers_.Hide();
    } else if (stage > lastStageOfRoad) {
        playerMarkers_.ShowOnly(playerMarkers_.Count());
    } else {
        playerMarkers_.ShowOnly(stage / stagesPerMarker + 1);
    }
}

} // namespace evermarch
