#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace evermarch {

/// Switches between the home view and the screens and popups. Each button passes the name of a
/// location; going there closes everything, then opens what the location names.
class Navigation {
public:
    using Effect = std::function<void()>;

    Navigation(Data& data, Scene& scene);

    /// A name that is no location leaves the home view with everything closed.
    void Navigate(std::string_view location);
    /// Closes the hero screen.
    void CharScreenOFF();

    /// What arriving at `location` sets off in a manager that lies above this one.
    void OnArrival(std::string_view location, Effect effect);
    void OnRebirthRefused(Effect effect) { rebirthRefused_ = std::move(effect); }

    /// Whether the hero screen is open, if only beneath another.
    bool CharScreenON() const { return charScreenOn_; }
    /// Whether the home view lies open, with none of the screens and popups over it. Some ways
    /// back from the castle end there while `HomeScreenActive` still says otherwise.
    bool IsHomeUncovered() const;
    std::vector<std::string_view> Locations() const;

private:
    /// What many locations do besides showing their screens.
    enum Step : unsigned {
        CloseStageInfo = 1U << 0U,
        ShowHeroButton = 1U << 1U,
        HideHeroButton = 1U << 2U,
        /// Shows the hero screen's button unless that screen is open.
        HeroButtonByFlag = 1U << 3U,
        OpenHero = 1U << 4U,
        /// Shows the hero screen, or the menu, again if it was open.
        RestoreHero = 1U << 5U,
        RestoreMenu = 1U << 6U,
        /// The home view is no longer the current screen.
        LeaveHome = 1U << 7U,
    };
    using Rule = void (Navigation::*)();

    struct Location {
        SceneGroup screens;
        unsigned steps = 0;
        Rule rule = nullptr;
        Effect effect;
    };

    void DescribeLocations();
    void MoveTo(std::string_view location);
    void TakeSteps(unsigned steps);

    // The rules of single locations.
    void GoHome();
    void BackToBattle();
    void StartTheGame();
    void SaveBattery();
    void ResumeFight();
    void OpenStageInfo();
    void OpenPlayerData();
    void OpenUpgradesIfRested();
    void CloseItemPanels();
    void ParkHelmet();
    void ReturnHelmet();
    void AskPrestige();
    void AskDiamondPrestige();
    void ConfirmPrestige();
    void OpenRebirth();
    void AskRebirth();
    void ConfirmRebirth();
    void OpenMenu();
    void OpenQuests();
    void OpenOfflineReward();

    Data& data_;
    /// Presses come between frames, so the rules of single locations may ask for objects by name.
    SceneScope objects_;
    SceneGroup closedByEveryMove_;
    SceneObject homeScreen_ = objects_.Shown("HomeScreen");
    SceneObject charScreen_ = objects_("CharScreen");
    SceneObject charScreenButton_ = objects_.Shown("CharScreenButton");
    SceneObject charBackButton_ = objects_("CharBackButton");
    SceneObject stageInfoButton_ = objects_.Shown("StageInfoButton");
    SceneObject stageInfoCloseButton_ = objects_("StageInfoCloseButton");
    SceneObject playerButtonDown_ = objects_.Shown("PlayerButtonDown");
    SceneObject playerButtonUp_ = objects_("PlayerButtonUp");
    SceneObject timeskipScreen_ = objects_.Of("TimeskipManager")("TimeskipScreen");
    SceneObject skipQuestScreen_ = objects_.Of("QuestManager")("AreYouSureQuestScreen");
    SceneObject offlineRewardScreen_ = objects_.Of("OfflineManager")("OfflineRewardScreen");
    SceneObject achievementPopUp_ = objects_.Of("AchievementManager")("achievementPopUp");
    SceneGroup itemPanels_;
    /// The popups behind which the fight may stand still.
    SceneGroup prestigeQuestions_ =
        objects_.Group({"PrestigePopUpScreen", "PrePrestigeScreen", "NotEnoughDiamondsScreen"});
    SceneGroup rebirthQuestions_ = objects_.Group({"RebirthAreYouSurePopUp", "PreRebirthScreen"});

    std::map<std::string_view, Location> locations_;
    Effect rebirthRefused_;
    bool charScreenOn_ = false;
    bool menuScreenOn_ = false;
};

} // namespace evermarch
