/*
 * Fills `locations_`, the table that ties a location's name to its screens, its steps and an
 * optional rule. One local helper turns the screen names into a group through `objects_` and
 * stores the row under its name. The steps are bits joined with `|`, so their order within a row
 * means nothing. A rule is a pointer to a member function of `Navigation`, which lets a row add
 * behaviour that no step bit covers.
 */
#include "core/Navigation.h"

namespace evermarch {

void Navigation::DescribeLocations() {
    // A row without a rule holds a null pointer, which must not be called. The array behind
    // `screens` lasts only until the call of `add` ends, so it goes to `Group` at once and the row
    // keeps the result.
    const auto add = [this](std::string_view name, std::initializer_list<std::string_view> screens,
                            unsigned steps, Rule rule = nullptr) {
        // Assigning replaces the whole row. A name used twice would keep just its second row, and
        // running this again would empty the fourth part of each row listed here, so whatever
        // fills that part has to come afterwards.
        locations_[name] = {objects_.Group(screens), steps, rule, {}};
    };
    // A row names at most one of `ShowHeroButton`, `HideHeroButton` and `HeroButtonByFlag`, and
    // none joins `RestoreHero` with `OpenHero` or `LeaveHome`. `HomeInfo` spells its steps out
    // because it goes by the flag where this constant shows the button.
    constexpr unsigned overHome = ShowHeroButton | CloseStageInfo | RestoreHero;
    constexpr unsigned inHero = OpenHero | HideHeroButton | LeaveHome;
    using N = Navigation;

    // clang-format off
    add("Home",                {},                                            CloseStageInfo | HeroButtonByFlag | RestoreHero, &N::GoHome);
    add("BackToBattle",        {},                                            CloseStageInfo | ShowHeroButton, &N::BackToBattle);
    // The same row as `BackToBattle` under a second name, so a change to one has to be repeated in
    // the other to keep them alike.
    add("CloseScreensToHome",  {},                                            CloseStageInfo | ShowHeroButton, &N::BackToBattle);
    add("StartTheGame",        {},                                            CloseStageInfo | HeroButtonByFlag | RestoreHero, &N::StartTheGame);
    add("Settings",            {"SettingsScreen"},                            overHome);
    // With no step bits, everything besides the screen is up to the rule. `StageInfo` below works
    // the same way.
    add("Battery",             {"BatterySaveScreen"},                         0, &N::SaveBattery);
    add("HomeInfo",            {"HomeInfoScreen"},                            CloseStageInfo | HeroButtonByFlag | RestoreHero);
    add("BackButtonNoDiamonds", {},                                           HeroButtonByFlag | RestoreHero, &N::ResumeFight);
    add("Map",                 {"MapScreen"},                                 ShowHeroButton | CloseStageInfo | LeaveHome);
    add("StageInfo",           {"StageInfoScreen"},                           0, &N::OpenStageInfo);
    add("StageInfoClose",      {},                                            CloseStageInfo);
    add("PlayerData",          {"PlayerDataScreen"},                          overHome, &N::OpenPlayerData);
    add("Upgrades",            {"UpgradesScreen"},                            overHome);
    add("UpgradesBigButton",   {},                                            CloseStageInfo | HeroButtonByFlag | RestoreHero, &N::OpenUpgradesIfRested);

    add("Charakter",           {},                                            inHero | CloseStageInfo, &N::CloseItemPanels);
    // This is `inHero` without `LeaveHome`, so the constant does not fit here.
    add("Editor",              {"CharEditorScreen"},                          OpenHero | HideHeroButton);
    add("Skin",                {"SkinColorScreen"},                           inHero);
    add("Hair",                {"HairScreen"},                                inHero, &N::ParkHelmet);
    add("Face",                {"FaceScreen"},                                inHero, &N::ParkHelmet);
    // Both screens form one group. Unlike `Hair` and `Face`, this row has no rule, so `ParkHelmet`
    // is not asked for again on the way from the hair to its colour.
    add("HairColor",           {"HairScreen", "HairColorScreen"},             inHero);
    add("BackHairFace",        {},                                            inHero, &N::ReturnHelmet);
    add("HeroName",            {"HeroNameScreen"},                            RestoreHero | HideHeroButton);
    add("Relikte",             {"ReliktScreen", "CharScreen"},                ShowHeroButton | LeaveHome);
    add("Skills",              {"SkillScreen"},                               OpenHero | ShowHeroButton | LeaveHome);
    add("APInfo",              {"SkillScreen", "APInfoScreen"},               OpenHero | ShowHeroButton | LeaveHome);
    add("Training",            {"TrainingScreen"},                            CloseStageInfo | RestoreHero);

    add("Prestige",            {"PrestigeScreen"},                            overHome);
    // This row and the next two have the screen and steps of `Prestige`; the rule alone sets them
    // apart.
    add("PrestigePopUp",       {"PrestigeScreen"},                            overHome, &N::AskPrestige);
    add("PrestigeSurePopUp",   {"PrestigeScreen"},                            overHome, &N::AskDiamondPrestige);
    add("PrestigeNO",          {"PrestigeScreen"},                            overHome, &N::ResumeFight);
    add("PrestigeInfo",        {"PrestigeScreen", "PrestigeInfoScreen"},      overHome);
    add("PrePrestigeScreen",   {},                                            RestoreHero, &N::ConfirmPrestige);
    // Here the flag decides about the hero button. The next two rows name no button step, and
    // `RebirthInfo` shows the button through `overHome`.
    add("Rebirth",             {"RebirthPopUpScreen"},                        HeroButtonByFlag | RestoreHero, &N::OpenRebirth);
    add("RebirthAreYouSure",   {"RebirthPopUpScreen"},                        RestoreHero, &N::AskRebirth);
    add("PreRebirthScreen",    {},                                            RestoreHero, &N::ConfirmRebirth);
    add("RebirthInfo",         {"RebirthPopUpScreen", "RebirthInfoScreen"},   overHome);

    add("Festung",             {"FestungScreen"},                             ShowHeroButton | CloseStageInfo | LeaveHome);
    // From here to `Market`, each row lists `FestungScreen` before its own screen. `MarketInfo`
    // lists `MarketScreen` in that place, so `FestungScreen` is not in its group.
    add("CastleName",          {"FestungScreen", "CastleNameScreen"},         HideHeroButton | LeaveHome);
    add("Automator",           {"FestungScreen", "AutomatorScreen"},          ShowHeroButton | LeaveHome);
    add("Armory",              {"FestungScreen", "ArmoryScreen"},             LeaveHome);
    add("Seelenernter",        {"FestungScreen", "SeelenernterScreen"},       LeaveHome);
    add("Seelenschmiede",      {"FestungScreen", "SeelenSchmiedeScreen"},     LeaveHome);
    add("Schattenschmiede",    {"FestungScreen", "SchattenSchmiedeScreen"},   LeaveHome);
    add("Taverne",             {"FestungScreen", "TaverneScreen"},            LeaveHome);
    add("Totems",              {"FestungScreen", "TotemScreen"},              LeaveHome);
    add("Mauer",               {"FestungScreen", "MauerScreen"},              LeaveHome);
    add("Farm",                {"FestungScreen", "FarmScreen"},               CloseStageInfo | LeaveHome);
    add("Market",              {"FestungScreen", "MarketScreen"},             CloseStageInfo | LeaveHome);
    add("MarketInfo",          {"MarketScreen", "MarketInfoScreen"},          CloseStageInfo | LeaveHome);

    add("Menu",                {"MenuScreen"},                                RestoreHero, &N::OpenMenu);
    add("Shop",                {"ShopScreen"},                                RestoreMenu | RestoreHero, &N::ResumeFight);
    add("DailyReward",         {"MenuScreen", "DailyRewardScreen"},           RestoreHero);
    add("TimeskipPopUp",       {"MenuScreen", "TimeskipPopUpScreen"},         RestoreHero);
    add("Quests",              {"QuestScreen"},                               overHome, &N::OpenQuests);
    add("Achievements",        {"AchievementScreen"},                         LeaveHome);
    add("AchBackToCharakter",  {},                                            inHero | CloseStageInfo, &N::CloseItemPanels);

    // These grant something at once, which `OnArrival` attaches.
    add("WatchGoldBoost",      {},                                            RestoreHero | RestoreMenu);
    add("WatchDamageBoost",    {},                                            RestoreHero | RestoreMenu);
    add("WatchOfflineReward",  {},                                            RestoreHero, &N::OpenOfflineReward);
    add("WatchPrestigeReward", {"PrestigeScreen", "PrestigePopUpScreen"},     RestoreHero);
    // The four training rows are equal but for their names, so only the name can tell which of
    // them was reached.
    add("WatchTraining1",      {"TrainingScreen"},                            RestoreHero);
    add("WatchTraining2",      {"TrainingScreen"},                            RestoreHero);
    add("WatchTraining3",      {"TrainingScreen"},                            RestoreHero);
    add("WatchTraining4",      {"TrainingScreen"},                            RestoreHero);
    add("WatchSupport",        {"ShopScreen", "WatchSupportAd"},              RestoreHero | RestoreMenu);
    // clang-format on
}

} // namespace evermarch
