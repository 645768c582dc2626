/*
 * Carries out a move between the home view and its screens. A move first resets the view to home,
 * then shows the location's screens, takes its shared steps, runs its own rule and last calls the
 * effect a manager may have attached. Two flags remember an open hero screen and menu across
 * moves, so that later locations can bring them back. The pauses in the shared data follow the
 * prestige and rebirth questions: the rules that ask set them, and Navigate ends them once no such
 * question is left on show.
 */
#include "core/Navigation.h"

#include "core/Feeds.h"
#include "core/Prices.h"
#include "core/Timers.h"
#include "core/Unlocks.h"

#include <algorithm>

namespace evermarch {
namespace {

constexpr int playerDataGoal = 11;

// A screen left out of this list stays open through the next move, and IsHomeUncovered doesn't
// count it. CharScreen is left out: charScreenOn_ keeps track of it instead.
SceneGroup ScreensAndPopups(const SceneScope& objects) {
    // clang-format off
    return objects.Group({
        "SettingsScreen", "UpgradesScreen", "PrestigeScreen", "AutomatorScreen", "SkillScreen",
        "ReliktScreen", "MapScreen", "FestungScreen", "CharScreen", "AchievementScreen",
        "SeelenernterScreen", "SeelenSchmiedeScreen", "TotemScreen", "QuestScreen",
        "PrestigePopUpScreen", "TaverneScreen", "StartScreen", "PlayerDeathScreen", "ArmoryScreen",
        "DailyRewardScreen", "MenuScreen", "ShopScreen", "TimeskipPopUpScreen", "RebirthPopUpScreen",

        "RebirthAreYouSurePopUp", "TrainingScreen", "BatterySaveScreen", "FarmScreen",
        "StageInfoScreen", "SchattenSchmiedeScreen", "MarketScreen", "MauerScreen",
        "CharEditorScreen", "SkinColorScreen", "HeroNameScreen", "CastleNameScreen",
        "NotEnoughDiamondsScreen", "PrestigeInfoScreen", "HomeInfoScreen", "PlayerDataScreen",
        "FaceScreen", "HairScreen", "HairColorScreen", "MarketInfoScreen", "APInfoScreen",
        "PrestigeSureScreen", "RebirthInfoScreen", "CreditsPopUp", "PreRebirthScreen",
        "PrePrestigeScreen", "OptionsPopUp", "PrivacyPopUp",

        "WatchSupportAd", "WatchAdGoldBoost", "WatchAdDamageBoost", "WatchAdOfflineReward",
        "WatchAdPrestigeReward", "WatchAdTraining1Boost", "WatchAdTraining2Boost",
        "WatchAdTraining3Boost", "WatchAdTraining4Boost"});
    // clang-format on
}

bool AnyShown(const SceneGroup& objects) {
    return std::ranges::any_of(objects, &SceneObject::IsShown);
}

} // namespace

// The groups and objects are made from objects_, so it must stay declared ahead of them.
Navigation::Navigation(Data& data, Scene& scene)
    : data_(data), objects_(scene, "Navigation"), closedByEveryMove_(ScreensAndPopups(objects_)),
      itemPanels_(objects_.Of("ArmoryManager")
                      .Group({"InfoCharScreen", "ShieldInfoCharScreen", "ArmorInfoCharScreen",
                              "HealInfoCharScreen"})) {
    DescribeLocations();
}

// Compares the questions before and after the move. Going from one question to another of the same
// group therefore keeps the pause running.
void Navigation::Navigate(std::string_view location) {
    const bool askedPrestige = AnyShown(prestigeQuestions_);
    const bool askedRebirth = AnyShown(rebirthQuestions_);
    MoveTo(location);
    // A move that closes a question ends its pause, or the fight would stand still for good.
    if (askedPrestige && !AnyShown(prestigeQuestions_)) {
        data_.prestigePopUpPause = false;
    }
    if (askedRebirth && !AnyShown(rebirthQuestions_)) {
        data_.rebirthPopUpPause = false;
    }
}

// The reset comes before the lookup, so an unknown name ends at home. Rules come after the steps
// and can overrule them, as BackToBattle does with HomeScreenActive.
void Navigation::MoveTo(std::string_view location) {
    homeScreen_.Show();
    closedByEveryMove_.Hide();
    const auto found = locations_.find(location);
    if (found == locations_.end()) {
        return;
    }
    const Location& place = found->second;
    place.screens.Show();
    TakeSteps(place.steps);
    if (place.rule != nullptr) {
        (this->*place.rule)();
    }
    if (place.effect) {
        place.effect();
    }
}

bool Navigation::IsHomeUncovered() const {
    return homeScreen_.IsShown() && !charScreenOn_ && !AnyShown(closedByEveryMove_);
}

// Works without a move, so popups that are open stay open.
void Navigation::CharScreenOFF() {
    data_.HomeScreenActive = true;
    charScreen_.Hide();
    charScreenButton_.Show();
    charScreenOn_ = false;
}

// Replaces an earlier effect of the same location. An unknown name throws std::out_of_range.
void Navigation::OnArrival(std::string_view location, Effect effect) {
    locations_.at(location).effect = std::move(effect);
}

std::vector<std::string_view> Navigation::Locations() const {
    std::vector<std::string_view> names;
    names.reserve(locations_.size());
    for (const auto& [name, location] : locations_) {
        names.push_back(name);
    }
    return names;
}

// The order is fixed, whatever the bits: OpenHero sets the flag that the hero screen and its
// button then read. OpenHero with HeroButtonByFlag thus shows the screen and hides the button.
void Navigation::TakeSteps(unsigned steps) {
    const auto has = [steps](unsigned step) { return (steps & step) != 0; };
    if (has(CloseStageInfo)) {
        stageInfoButton_.Show();
        stageInfoCloseButton_.Hide();
    }
    if (has(OpenHero)) {
        charScreenOn_ = true;
    }
    if (has(OpenHero | RestoreHero) && charScreenOn_) {
        charScreen_.Show();
    }
    if (has(RestoreMenu) && menuScreenOn_) {
        objects_("MenuScreen").Show();
    }
    if (has(ShowHeroButton | HideHeroButton | HeroButtonByFlag)) {
        // HeroButtonByFlag outranks the other two bits, and HideHeroButton works by ShowHeroButton
        // being absent.
        charScreenButton_.SetShown(has(HeroButtonByFlag) ? !charScreenOn_ : has(ShowHeroButton));
    }
    if (has(LeaveHome)) {
        data_.HomeScreenActive = false;
    }
}

// The hero screen outlives the way home, the menu doesn't. TimeskipScreen isn't among the screens
// each move closes, so it is hidden here.
void Navigation::GoHome() {
    data_.prestigePopUpPause = false;
    data_.rebirthPopUpPause = false;
    timeskipScreen_.Hide();
    menuScreenOn_ = false;
    playerButtonDown_.Show();
    playerButtonUp_.Hide();
    data_.HomeScreenActive = !charScreenOn_;
    if (charScreenOn_) {
        charBackButton_.Show();
    }
}

// Forgets the hero screen as well, so a later RestoreHero or RestoreMenu has nothing to reopen.
void Navigation::BackToBattle() {
    charScreenOn_ = false;
    menuScreenOn_ = false;
    data_.HomeScreenActive = true;
}

void Navigation::StartTheGame() {
    // A game that was closed on a confirmation would stand still, with no popup to end the pause.
    data_.prestigePopUpPause = false;
    data_.rebirthPopUpPause = false;
    ReturnHelmet(); // It may have been closed on the hair or face sheet, too.
    timeskipScreen_.Hide();
    achievementPopUp_.Hide();
    data_.showAchievementPopUp = 0;
    data_.PlayerDeath = false;
    data_.enemyAttackSpeedCount = 0;
    data_.HomeScreenActive = !charScreenOn_;
}

// Undoes the Show at the start of MoveTo; the next move brings the home view back.
void Navigation::SaveBattery() {
    homeScreen_.Hide();
}

void Navigation::ResumeFight() {
    data_.prestigePopUpPause = false;
}

void Navigation::OpenStageInfo() {
    stageInfoButton_.Hide();
    stageInfoCloseButton_.Show();
}

void Navigation::OpenPlayerData() {
    playerButtonDown_.Hide();
    playerButtonUp_.Show();
    LatchGoal(data_, playerDataGoal);
}

/// The button that leads here takes the place of the big buy button when the coins run out. A
/// player who was tapping that one must not land in the upgrades by accident.
void Navigation::OpenUpgradesIfRested() {
    objects_("UpgradesScreen").SetShown(data_.bigButtonWaitTime == 0);
}

void Navigation::CloseItemPanels() {
    itemPanels_.Hide();
}

// Does nothing when the helmet is already off, so a second call can't wipe the memory: on 1, was 0
// turns into 0, 1 and stays so until ReturnHelmet.
void Navigation::ParkHelmet() {
    if (data_.helmetOn == 1) {
        data_.helmetOn = 0;
        data_.helmetWasOn = 1;
    }
}

void Navigation::ReturnHelmet() {
    if (data_.helmetWasOn == 1) {
        data_.helmetOn = 1;
        data_.helmetWasOn = 0;
    }
}

// With the popup on show when Navigate looks again, the pause set here lasts.
void Navigation::AskPrestige() {
    if (IsPrestigeDue(data_)) {
        objects_("PrestigePopUpScreen").Show();
        data_.prestigePopUpPause = true;
    }
}

// Takes no diamonds, it only asks. The refusal sets no pause, but its screen counts as a prestige
// question, so a pause already running goes on.
void Navigation::AskDiamondPrestige() {
    if (data_.stageLevel >= prestigeStage && CanAfford(data_.diamonds, diamondPrestigePrice)) {
        objects_("PrestigePopUpScreen").Show();
        objects_("PrestigeSureScreen").Show();
        data_.prestigePopUpPause = true;
    } else {
        objects_("NotEnoughDiamondsScreen").Show();
    }
}

// Checks stage and death anew. On a refusal this rule shows no question, which lets Navigate end
// the pause.
void Navigation::ConfirmPrestige() {
    objects_("PrePrestigeScreen").SetShown(data_.stageLevel >= prestigeStage && !data_.PlayerDeath);
    SetDeadNotice(data_);
}

void Navigation::OpenRebirth() {
    data_.rebirthPopUpPause = false;
}

void Navigation::AskRebirth() {
    if (IsRebirthDue(data_)) {
        data_.rebirthPopUpPause = true;
        objects_("RebirthAreYouSurePopUp").Show();
    } else if (rebirthRefused_) {
        rebirthRefused_();
    }
}

void Navigation::ConfirmRebirth() {
    objects_("PreRebirthScreen").SetShown(IsRebirthDue(data_) && !data_.PlayerDeath);
    SetDeadNotice(data_);
}

// Only remembers the menu, for RestoreMenu; GoHome and BackToBattle forget it.
void Navigation::OpenMenu() {
    menuScreenOn_ = true;
}

// The question about skipping belongs to QuestManager and isn't closed by each move, so it could
// still lie open here.
void Navigation::OpenQuests() {
    skipQuestScreen_.Hide();
}

void Navigation::OpenOfflineReward() {
    offlineRewardScreen_.Show();
}

} // namespace evermarch
