/*
 * Turns counted progress into achievement levels, points and a boost. Each frame shows every row,
 * then takes the levels that are due through `LevelUp`, which sets the next need and leaves the
 * popup's label, level and timer for the following frame. `AchievementBoost` is a separate call
 * that sums the levels afresh. The count of unseen level-ups lives in this object and drives the
 * notice until `MarkAllSeen` clears it.
 */
#include "rewards/AchievementManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/LevelUps.h"
#include "core/Methods.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int pointsPerLevel = 10;
constexpr int levelUpPopupSeconds = 5;

// Indexed by `AchievementKind`, so the order must match that enum.
constexpr EnumArray<AchievementKind, std::string_view> labels{{
    "Monster killed",
    "Prestige Counter",
    "Coins earned",
    "Gems earned",
    "Player deaths",
    "Quests completed",
    "Days played",
    "Souls earned",
    "Boss killed",
    "Item Upgrades",
    "Rebirths",
    "Relikt Upgrades",
    "Soulstones earned",
    "Shadowrunes earned",
    "Material earned",
    "Traded Diamonds",
    "Villager earned",
    "Treasure goblins killed",
}};

/// Days cannot be hurried, so their need grows by one where the others' multiplies.
LargeNumber NextNeed(AchievementKind kind, const Achievement& achievement) {
    if (kind == AchievementKind::DaysPlayed) {
        return achievement.next + 1;
    }
    // Reads the level already raised by `LevelUp`. A base of 10 with a factor of 2 asks for 40
    // once level 2 is reached.
    return achievement.baseNext * Pow(achievement.baseNextMults, double{achievement.level});
}

} // namespace

AchievementManager::Row::Row(const SceneScope& objects, int number)
    : levelText(objects("achievement", number, "LevelText")),
      totalText(objects("ach", number, "TotalText")),
      barCurrentText(objects("ach", number, "BarCurrentText")),
      barNextText(objects("ach", number, "BarNextText")),
      bar(objects, Text("ach", number, "BarFill")),
      levelUpMarks(objects.Group(
          {Text("achievement", number, "LevelUp"), Text("achievement", number, "LevelUp2")})) {}

void AchievementManager::Row::Show(const Achievement& achievement) {
    levelText.SetText(Methods::PlainText(achievement.level));
    totalText.SetText("Total: ", Notate(achievement.total));
    barCurrentText.SetText(Notate(achievement.current));
    barNextText.SetText(Notate(achievement.next));
    bar.Set(achievement.current, achievement.next);
}

// The rows are built by their own initializer from `objects_`, which therefore has to stay
// declared before them.
AchievementManager::AchievementManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "AchievementManager") {}

void AchievementManager::AchievementManagerRun() {
    achievementPointsText_.SetText(data_.achievementPoints);
    haveAchievement_.SetShown(haveAchievementCounter_ >= 1);
    RunPopup();
    for (const AchievementKind kind : allAchievementKinds) {
        RunAchievement(kind);
    }
}

void AchievementManager::RunPopup() {
    achievementPopUp_.SetShown(RunPopupTimer(data_.showAchievementPopUp, time_));
    // The text is written only while the popup shows, from the label and level that `LevelUp`
    // stored.
    if (achievementPopUp_.IsShown()) {
        achievementPopUpText_.SetText(achievementText_, " lvl ", data_.currentPopUpLevel.ToText(),
                                      "!");
    }
}

void AchievementManager::RunAchievement(AchievementKind kind) {
    const Achievement& achievement = data_.achievements[kind];
    rows_[kind].Show(achievement);
    // `LevelUp` changes the same stored achievement that this reference names, so each level
    // lowers the progress being tested and raises the need.
    WhileLevelIsDue(achievement.current, achievement.next, [this, kind] { LevelUp(kind); });
}

void AchievementManager::LevelUp(AchievementKind kind) {
    achievementImages_.ShowOnly(Number(kind));
    rows_[kind].levelUpMarks.Show();

    Achievement& achievement = data_.achievements[kind];
    achievement.level += 1;
    // The order matters: the old need is taken off before it is replaced, and the level is already
    // raised for `NextNeed`. Progress beyond the need carries over to the next level.
    achievement.current -= achievement.next;
    achievement.next = NextNeed(kind, achievement);
    FeedQuest(data_, QuestKind::Achievement);

    Raise(haveAchievementCounter_);
    // There is one popup for all kinds. When several levels come in one frame, the last replaces
    // the label and level of the others, while the unseen count and the points grow for each.
    achievementText_ = labels[kind];
    data_.currentPopUpLevel = achievement.level;
    data_.showAchievementPopUp = levelUpPopupSeconds;
    Raise(data_.achievementPoints, pointsPerLevel);
}

void AchievementManager::AchievementBoost() {
    float levels = 0;
    for (const Achievement& achievement : data_.achievements) {
        levels += achievement.level;
    }
    // One level for each kind is taken off, as the first gives nothing. Levels that add up to 28
    // leave 10, which makes a boost of 1.05 and the text "+5%".
    const LargeNumber gained = levels - static_cast<float>(allAchievementKinds.size());
    data_.achievementBoost = gained <= 0 ? 1 : 1 + gained / 100 / 2;
    achievementBoostText_.SetText("+", Notate(gained / 2), "%");
}

void AchievementManager::MarkAllSeen() {
    for (const Row& row : rows_) {
        row.levelUpMarks.Hide();
    }
    // The notice itself disappears with the next `AchievementManagerRun`, which reads this count.
    haveAchievementCounter_ = 0;
}

} // namespace evermarch
