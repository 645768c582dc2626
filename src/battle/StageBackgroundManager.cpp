/*
 * Matches the scenery to the hero's stage and announces a region the first time its flag is found
 * unset. Each run moves the arrow, takes time off the banner, turns the stage into a row of
 * `regions`, and passes that row to `ShowRegion` and `AnnounceRegion`. Rows count from 1, and the
 * scene groups are built in table order, so a row number also picks the matching backdrop.
 */
#include "battle/StageBackgroundManager.h"

#include "core/Timers.h"

#include <algorithm>
#include <span>

namespace evermarch {
namespace {

// Rows must stay sorted by `firstStage`, because `RowOf` searches them by halves. A new row above
// the Snow Mountains also shifts `greenFieldsRows` and `castleRow`.
struct Region {
    int firstStage;
    std::string_view name;
    /// What the names of its objects are made of.
    std::string_view word;
    /// The number of its flag in the record, where Swamp comes before Caves.
    int bannerFlag;
};

// clang-format off
constexpr std::array<Region, 12> regions{{
    {1,    "Green Fields",   "GreenFields1",  0},
    {50,   "Green Fields",   "GreenFields",   0},
    {101,  "Snow Mountains", "SnowMountains", 1},
    {201,  "Dark Forest",    "DarkForest",    2},
    {301,  "Beach",          "Beach",         3},
    {401,  "Desert",         "Desert",        4},
    {501,  "Caves",          "Caves",         6},
    {601,  "Swamp",          "Swamp",         5},
    {701,  "Ruins",          "Ruins",         7},
    {801,  "Dark Lands",     "DarkLands",     8},
    {901,  "Dark Castle",    "DarkCastle",    9},
    {1001, "Infinity Ruve",  "InfinityRuve",  10},
}};
// clang-format on

/// The Green Fields have no banner, and the castle stands in the second of their rows.
constexpr int greenFieldsRows = 2;
constexpr int castleRow = 2;
constexpr int bannerSeconds = 3;
// At this height and speed the arrow takes about one second up and one second down.
constexpr float arrowHeight = 10;
constexpr float arrowSpeed = 10;

// Counts the rows that start at or before the stage. Stage 150 has passed 1, 50 and 101, which
// gives row 3, the Snow Mountains; stage 0 gives row 0, no region.
int RowOf(int stage) {
    return static_cast<int>(std::ranges::upper_bound(regions, stage, {}, &Region::firstStage) -
                            regions.begin());
}

SceneGroup OneForEach(std::span<const Region> rows, const SceneScope& objects,
                      std::string_view prefix) {
    std::vector<SceneObject> members;
    for (const Region& region : rows) {
        members.push_back(objects(prefix, region.word));
    }
    return SceneGroup(std::move(members));
}

} // namespace

// Members are initialized in the order of their declaration, so `objects_` has to stay declared
// ahead of the arrow and the groups that are built from it.
StageBackgroundManager::StageBackgroundManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "StageBackgroundManager"),
      nextRegionArrow_(objects_("moveObjectStageNext"), arrowHeight, arrowSpeed),
      backdrops_{OneForEach(regions, objects_, ""), OneForEach(regions, objects_, "Start"),
                 OneForEach(regions, objects_, "CharScreen")},
      bannerPictures_(OneForEach(std::span(regions).subspan(greenFieldsRows), objects_, "next")) {}

void StageBackgroundManager::StageBackgroundRun() {
    nextRegionArrow_.Run(time_);
    RunBannerTimer();
    const int row = RowOf(data_.stageLevel);
    ShowRegion(row);
    AnnounceRegion(row);
}

void StageBackgroundManager::RunBannerTimer() {
    banner_.SetShown(RunPopupTimer(data_.nextStageTime, time_));
    // Set only here, so what the banner hides stays visible in the run that starts a banner and
    // goes in the next one.
    hiddenByBanner_.SetShown(!banner_.IsShown());
}

void StageBackgroundManager::ShowRegion(int row) {
    for (const SceneGroup& view : backdrops_) {
        view.ShowOnly(row);
    }
    // Row 2 covers stages 50 to 100, and the path also needs the building to be bought.
    castlePath_.SetShown(row == castleRow && data_.buildings[Building::Festung].IsBought());
    // Row 0 would read before the start of the table.
    if (row > 0) {
        stageBackgroundText_.SetText(regions[row - 1].name);
    }
}

void StageBackgroundManager::AnnounceRegion(int row) {
    // Before the timer is started, so the picture follows the banner by a frame.
    bannerPictures_.ShowOnly(data_.nextStageTime > 0 ? row - greenFieldsRows : 0);
    // This return also guards the index below: both Green Fields rows have flag 0, which would
    // become -1.
    if (row <= greenFieldsRows) {
        return;
    }
    const Region& region = regions[row - 1];
    bannerText_.SetText(region.name);
    // Flags count from 1 and the record from 0, so the Caves, with flag 6, use entry 5. Once it is
    // 1, later visits start no banner.
    int& announced = data_.regionBannerShown[region.bannerFlag - 1];
    if (announced == 0) {
        announced = 1;
        data_.nextStageTime = bannerSeconds;
        banner_.Show();
    }
}

} // namespace evermarch
