#pragma once

#include "core/Data.h"
#include "core/EasedBar.h"
#include "platform/Platform.h"

namespace evermarch {

/// The eighteen levelled counters, and the boost that their levels give the hero.
/// Progress comes in through `FeedAchievement`.
class AchievementManager {
public:
    AchievementManager(Data& data, Platform& platform);

    /// Levels up last, so a new level's texts, badge and popup follow in the next frame.
    void AchievementManagerRun();
    /// Each level above the first adds half a percent.
    void AchievementBoost();

    /// The player has left the achievements' screen: no level is new any more.
    void MarkAllSeen();

private:
    /// One achievement's line on the screen.
    struct Row {
        Row(const SceneScope& objects, int number);

        void Show(const Achievement& achievement);

        SceneObject levelText;
        SceneObject totalText;
        SceneObject barCurrentText;
        SceneObject barNextText;
        EasedBar bar;
        SceneGroup levelUpMarks;
    };

    void RunPopup();
    void RunAchievement(AchievementKind kind);
    void LevelUp(AchievementKind kind);

    Data& data_;
    const FrameTime& time_;

    /// The level-ups that the player has not seen yet.
    int haveAchievementCounter_ = 0;
    /// The label of the achievement that levelled last.
    std::string_view achievementText_;

    SceneScope objects_;
    EnumArray<AchievementKind, Row> rows_ = MakeForEach<AchievementKind>(
        [this](AchievementKind kind) { return Row(objects_, Number(kind)); });
    SceneObject haveAchievement_ = objects_("haveAchievement");
    SceneObject achievementPointsText_ = objects_("achievementPointsText");
    SceneObject achievementBoostText_ = objects_("achievementBoostText");
    SceneObject achievementPopUp_ = objects_("achievementPopUp");
    SceneObject achievementPopUpText_ = objects_("achievementPopUpText");
    SceneGroup achievementImages_ = objects_.Family(allAchievementKinds.size(), "achievementImage");
};

} // namespace evermarch
