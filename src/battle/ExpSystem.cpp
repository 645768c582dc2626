/*
 * Experience is exchanged for levels, and the level picks one of sixteen rank frames. Each frame
 * draws the state as it stands, runs the popup and then takes the level-ups that are due. A
 * level-up changes the shared data and restarts the popup time, which the next frame reads.
 */
#include "battle/ExpSystem.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/HeroTotals.h"
#include "core/LevelUps.h"
#include "core/Methods.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

using Methods::Notate;
using Methods::PlainText;

constexpr int levelsPerFrame = 10;
constexpr int framesPerRank = 4;
constexpr float levelOfLastFrame = 150;

} // namespace

ExpSystem::Rank::Rank(const SceneScope& objects, std::string_view word)
    : frames(objects.Group({Text(word, "Image0Stars"), Text(word, "Image1Stars"),
                            Text(word, "Image2Stars"), Text(word, "Image3Stars")})),
      plates(objects.Group({Text("PlayerName", word), Text("ExpSystem", word),
                            Text("ItemName", word), Text("ItemName", word, 2),
                            Text("ItemName", word, 3), Text("ItemName", word, 4)})) {}

ExpSystem::ExpSystem(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "ExpSystem") {}

void ExpSystem::RunExpUI() {
    PlayerLevelBackgroundRun();
    data_.highestPlayerLevel = std::max(data_.highestPlayerLevel, data_.playerLevel);
    ShowLevel();
    RunLevelUpPopup();
    WhileLevelIsDue(data_.exp, data_.expNext, [this] { LevelUp(); });
}

void ExpSystem::PlayerLevelBackgroundRun() {
    // Levels 1 to 9 give frame 0, level 47 gives 4, and everything from 150 on gives 15, the last
    // one. Below level 1 the -1 fits no rank.
    const int frame =
        data_.playerLevel < 1
            ? -1
            : static_cast<int>(std::min(data_.playerLevel, levelOfLastFrame)) / levelsPerFrame;
    int firstFrame = 0;
    for (const Rank& rank : ranks_) {
        // Each rank counts its own frames from 1. Frame 4 is number 5 for brown, which has only
        // four, and number 1 for silver, so just the silver plates show.
        const int number = frame - firstFrame + 1;
        rank.frames.ShowOnly(number);
        rank.plates.SetShown(rank.frames.Has(number));
        firstFrame += framesPerRank;
    }
}

void ExpSystem::ShowLevel() {
    highestPlayerLevelText_.SetText(PlainText(data_.highestPlayerLevel));
    playerLevelText_.SetText(PlainText(data_.playerLevel));
    expBarText_.SetText(Notate(data_.exp), " / ", Notate(data_.expNext));
    expBar_.Set(data_.exp, data_.expNext);
}

void ExpSystem::RunLevelUpPopup() {
    levelUp_.SetShown(RunPopupTimer(data_.showLevelUp, time_));
    if (levelUp_.IsShown()) {
        levelUpText_.SetText(PlainText(data_.playerLevel));
    } else {
        // Level-ups that come before the popup closes add to the same count.
        levelUpCounter_ = 0;
    }
    showLevelUpCounter_.SetShown(levelUpCounter_ > 1);
    levelUpCounterText_.SetText("+", levelUpCounter_);
    apCounterText_.SetText("+", levelUpCounter_, " AP");
}

void ExpSystem::LevelUp() {
    data_.playerLevel += 1;
    data_.playerHealth = MaximumHealth(data_);
    GrantAttributePoints(data_);
    Raise(data_.totalHeroPoints);
    // The old price is paid before the next one, worked out from the level just raised, replaces
    // it. The rest is kept: 130 experience at a price of 100 leaves 30.
    data_.exp -= data_.expNext;
    data_.expNext = data_.expBaseNext * Pow(data_.expBaseNextMults, double{data_.playerLevel});
    FeedQuest(data_, QuestKind::PlayerLevelUp);

    data_.showLevelUp = popupSeconds;
    Raise(levelUpCounter_);
}

} // namespace evermarch
