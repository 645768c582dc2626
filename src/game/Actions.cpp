/*
 * Builds the table that ties action names to calls on the game's managers, and looks actions up in
 * it. The constructor fills the table through the Add functions, each covering one area of the
 * game. They open an ActionsOf per manager and chain entries that pair a name with a member
 * function and, where one method serves several names, with a fixed argument. Find and Names only
 * read the finished table. The names are plain strings, so renaming a method does not rename its
 * action, and a misspelt name shows up only as a failed lookup.
 */
#include "game/Actions.h"

#include "game/ActionsOf.h"
#include "game/Managers.h"

namespace evermarch {
namespace {

// Navigate goes through WithLocation, as the navigation of the armory and the tavern does further
// down. Add is for calls whose arguments, if they have any, are already fixed here.
void AddCore(ActionTable& table, Managers& game) {
    ActionsOf(table, "Navigation", game.navigation)
        .WithLocation("Navigate", &Navigation::Navigate)
        .Add("CharScreenOFF", &Navigation::CharScreenOFF);
}

void AddSettings(ActionTable& table, Managers& game) {
    // One Switch method serves all the on-off settings, and the pointer to a member of Data tells
    // it which field to work on. The name and the field need not agree in sense: SwitchHeaderSolid
    // works on transparentHeader. The three frame rates share SetFps in the same way, each with a
    // field of its own.
    ActionsOf(table, "SettingsManager", game.settings)
        .Add("SwitchCoinAnimation", &SettingsManager::Switch, &Data::coinAnimationOnOff)
        .Add("SwitchExpAnimation", &SettingsManager::Switch, &Data::expAnimationOnOff)
        .Add("SwitchSoulAnimation", &SettingsManager::Switch, &Data::soulAnimationOnOff)
        .Add("SwitchWackeln", &SettingsManager::Switch, &Data::wackelnOnOff)
        .Add("SwitchHeaderSolid", &SettingsManager::Switch, &Data::transparentHeader)
        .Add("Set30Fps", &SettingsManager::SetFps, &Data::set30Fps)
        .Add("Set60Fps", &SettingsManager::SetFps, &Data::set60Fps)
        .Add("SetNoLimitFps", &SettingsManager::SetFps, &Data::noLimitFps)
        .Add("PrivacyPolicyLink", &SettingsManager::PrivacyPolicyLink)
        .Add("CreditsButton", &SettingsManager::CreditsButton)
        .Add("OptionsButton", &SettingsManager::OptionsButton);
    ActionsOf(table, "SoundManager", game.sound)
        .Add("SwitchMusicONOFF", &SoundManager::SwitchMusicONOFF);
}

void AddFight(ActionTable& table, Managers& game) {
    // Each of the fight's managers offers a single action, so there is nothing to share or to
    // number here.
    ActionsOf(table, "BattleManager", game.battle)
        .Add("ShowIndicator", &BattleManager::ShowIndicator);
    ActionsOf(table, "BattleTapManager", game.tap)
        .Add("BattleTapButton", &BattleTapManager::BattleTapButton);
    ActionsOf(table, "PlayerDeathManager", game.death)
        .Add("ReviveButton", &PlayerDeathManager::ReviveButton);
    ActionsOf(table, "StageManager", game.stages).Add("NextStage", &StageManager::NextStage);
}

void AddPowers(ActionTable& table, Managers& game) {
    // The names and the enum use different words for the same stat: Strength is passed as Damage,
    // Armor as Defence and LifePoints as Life. The argument alone decides what is bought, so a
    // wrong one would still build and raise another stat.
    ActionsOf(table, "SkillManager", game.skills)
        .Add("BuyStrengthSkill", &SkillManager::BuySkill, HeroStat::Damage)
        .Add("BuyArmorSkill", &SkillManager::BuySkill, HeroStat::Defence)
        .Add("BuyLifePointsSkill", &SkillManager::BuySkill, HeroStat::Life)
        .Add("BuyRegenerationSkill", &SkillManager::BuySkill, HeroStat::Regeneration)
        .Add("SkillReset", &SkillManager::SkillReset)
        .Add("SwitchAutoSkill", &SkillManager::SwitchAutoSkill);
    // The relics shorten the stats differently again, with Dps, Def, Lp and Heal for Damage,
    // Defence, Life and Regeneration. The multiplier actions take their count from the list of
    // multiples, so a longer list brings its own actions.
    ActionsOf(table, "ReliktManager", game.relics)
        .Add("BuySkillPointUpgrade", &ReliktManager::BuyUpgrade, Relic::SkillPoint)
        .Add("BuyCoinRewardUpgrade", &ReliktManager::BuyUpgrade, Relic::CoinReward)
        .Add("BuyExpRewardUpgrade", &ReliktManager::BuyUpgrade, Relic::ExpReward)
        .Add("BuyDpsUpgrade", &ReliktManager::BuyUpgrade, Relic::Damage)
        .Add("BuyDefUpgrade", &ReliktManager::BuyUpgrade, Relic::Defence)
        .Add("BuyLpUpgrade", &ReliktManager::BuyUpgrade, Relic::Life)
        .Add("BuyHealUpgrade", &ReliktManager::BuyUpgrade, Relic::Regeneration)
        .Numbered(ReliktManager::multiples.size(), "relicMultiplier", "",
                  &ReliktManager::RelicMultiplier);
    // Two different counts are at work: StartTraining is numbered by period, the level-up by
    // training. Exchanging them would register numbers that the method does not expect, or leave
    // some out.
    ActionsOf(table, "TrainingManager", game.trainings)
        .Numbered(TrainingManager::periodCount, "StartTraining", "",
                  &TrainingManager::StartTraining)
        .Numbered(trainingCount, "Training", "LevelUp", &TrainingManager::TrainingLevelUp);
    // The second string follows the number, which keeps the level-up of a pet apart from equipping
    // it.
    ActionsOf(table, "PetManager", game.pets)
        .Numbered(petCount, "EquipPet", "", &PetManager::EquipPet)
        .Numbered(petCount, "Pet", "LevelUp", &PetManager::PetLevelUp);
}

void AddSouls(ActionTable& table, Managers& game) {
    // Each upgrade has a method of its own here, so a further one needs a new method as well as a
    // new entry.
    ActionsOf(table, "SeelenernterManager", game.harvester)
        .Add("BuySeelenernterUpgrade", &SeelenernterManager::BuySeelenernterUpgrade)
        .Add("BuySoulPerLevelUpgrade", &SeelenernterManager::BuySoulPerLevelUpgrade);
    ActionsOf(table, "SeelenSchmiedeManager", game.soulForge)
        .Add("SeelenContainerFill", &SeelenSchmiedeManager::SeelenContainerFill)
        .Add("GetSoulstones", &SeelenSchmiedeManager::GetSoulstones)
        .Add("BuySeelenContainerUpgrade", &SeelenSchmiedeManager::BuySeelenContainerUpgrade)
        .Add("BuySoulStoneToGetUpgrade", &SeelenSchmiedeManager::BuySoulStoneToGetUpgrade)
        .Add("BuyOfflineTimeUpgrade", &SeelenSchmiedeManager::BuyOfflineTimeUpgrade);
    using ShadowForge = SchattenSchmiedeManager;
    // The alias shortens only the C++ side. The string keeps the full class name, because the
    // actions are registered under it.
    ActionsOf(table, "SchattenSchmiedeManager", game.shadowForge)
        .Add("ShadowRunesContainerFill", &ShadowForge::ShadowRunesContainerFill)
        .Add("GetShadowRunes", &ShadowForge::GetShadowRunes)
        .Add("BuyShadowRunesContainerUpgrade", &ShadowForge::BuyShadowRunesContainerUpgrade)
        .Add("BuyShadowRunesToGetUpgrade", &ShadowForge::BuyShadowRunesToGetUpgrade);
    // Four names share BuyTotemUpgrade, told apart by the HeroStat alone, as with the skills
    // above.
    ActionsOf(table, "TotemsManager", game.totems)
        .Add("BuyDpsTotemUpgrade", &TotemsManager::BuyTotemUpgrade, HeroStat::Damage)
        .Add("BuyDefTotemUpgrade", &TotemsManager::BuyTotemUpgrade, HeroStat::Defence)
        .Add("BuyLpTotemUpgrade", &TotemsManager::BuyTotemUpgrade, HeroStat::Life)
        .Add("BuyRegTotemUpgrade", &TotemsManager::BuyTotemUpgrade, HeroStat::Regeneration);
}

void AddResets(ActionTable& table, Managers& game) {
    // The ways to prestige are separate methods and not one method with an argument, so each can
    // be changed without touching the others' entries.
    ActionsOf(table, "PrestigeManager", game.prestige)
        .Add("Prestige", &PrestigeManager::Prestige)
        .Add("PrestigeWerbung", &PrestigeManager::PrestigeWerbung)
        .Add("PrestigeDiamant", &PrestigeManager::PrestigeDiamant)
        .Add("PrestigeResetManager", &PrestigeManager::PrestigeResetManager)
        .Add("ResetPrestigeTimer", &PrestigeManager::ResetPrestigeTimer);
    // Mirrors the prestige entries with a reset and a timer reset, but on a manager of its own.
    ActionsOf(table, "RebirthManager", game.rebirth)
        .Add("RebirthReset", &RebirthManager::RebirthReset)
        .Add("ResetRebirthTimer", &RebirthManager::ResetRebirthTimer)
        .Add("NeedStageToRebirth", &RebirthManager::NeedStageToRebirth);
}

void AddWorld(ActionTable& table, Managers& game) {
    // These two are ordinary methods of the map that can also be triggered by name.
    ActionsOf(table, "MapManager", game.map)
        .Add("MapManagerRun", &MapManager::MapManagerRun)
        .Add("PlayerPositionRun", &MapManager::PlayerPositionRun);
    ActionsOf(table, "SpruchManager", game.sayings)
        .Add("CloseSprechblase", &SpruchManager::CloseSprechblase)
        .Add("SwitchSprechblaseOnOff", &SpruchManager::SwitchSprechblaseOnOff);
    // The three flights are objects of one class and share StartAnimation. What tells them apart
    // is the object and the class name, which is read from the flight's own description and so is
    // not spelt a second time here.
    ActionsOf(table, coinFlight.className, game.coinFlights)
        .Add("StartCoinAnimation", &FlightManager::StartAnimation);
    ActionsOf(table, expFlight.className, game.expFlights)
        .Add("StartExpAnimation", &FlightManager::StartAnimation);
    ActionsOf(table, soulFlight.className, game.soulFlights)
        .Add("StartSoulAnimation", &FlightManager::StartAnimation);
}

void AddArmory(ActionTable& table, Managers& game) {
    // Kept in a variable because the loop below adds more entries to the same manager.
    ActionsOf armory(table, "ArmoryManager", game.armory);
    armory.WithLocation("NavigateArmoryScreen", &ArmoryManager::NavigateArmoryScreen)
        .EachSlot("", "ActiveInfoScreen", &ArmoryManager::ActiveInfoScreen)
        .EachSlot("Equip", "", &ArmoryManager::Equip)
        .Add("SwitchAutoEquip", &ArmoryManager::SwitchAutoEquip)
        .EachSlot("Transmog", "", &ArmoryManager::Transmog)
        .EachSlot("RemoveTransmog", "", &ArmoryManager::RemoveTransmog);
    // InfoScreen needs both a slot and a tier. EachSlot supplies only a slot, so the loop fixes
    // the slot and Numbered runs through the tiers, which gives itemTierCount entries for each
    // slot.
    for (const EquipmentSlot slot : allSlots) {
        armory.Numbered(itemTierCount, Word(slot), "InfoScreen", &ArmoryManager::InfoScreen, slot);
    }
}

void AddHero(ActionTable& table, Managers& game) {
    using Looks = CharScreenManager;
    // The counts are the class's own constants, which also bound its scene lookups and RandomLook.
    // Raising hairCutCount therefore extends the actions, the hair styles and the random choice
    // together.
    ActionsOf(table, "CharScreenManager", game.looks)
        .Numbered(Looks::skinCount, "Skin", "", &Looks::Skin)
        .Numbered(Looks::hairCutCount, "HairCut", "", &Looks::HairCut)
        .Numbered(Looks::hairColorCount, "HairColor", "", &Looks::HairColor)
        .Numbered(Looks::faceCount, "Face", "", &Looks::Face)
        .Add("RandomLook", &Looks::RandomLook)
        .Add("CreateHeroName", &Looks::CreateHeroName)
        .Add("TransmogSwitchOff", &Looks::TransmogSwitchOff)
        .Add("TransmogSwitchOn", &Looks::TransmogSwitchOn);
    // Both only set a flag in Data; the helmet and the hair change when the managers that draw
    // them next run.
    ActionsOf(table, "EquipmentManager", game.equipment)
        .Add("HelmetOn", &EquipmentManager::HelmetOn)
        .Add("HelmetOff", &EquipmentManager::HelmetOff);
}

void AddBoosts(ActionTable& table, Managers& game) {
    // The count comes from the list of hours, so a new skip needs no new entry here.
    ActionsOf(table, "TimeskipManager", game.timeskips)
        .Numbered(TimeskipManager::skipHours.size(), "Timeskip_", "", &TimeskipManager::Timeskip)
        .Add("BackToPopUp", &TimeskipManager::BackToPopUp)
        .Add("ClaimTimeskip", &TimeskipManager::ClaimTimeskip);
    // The training boosts use the same periodCount as StartTraining, so that each training period
    // keeps its matching ad action when the count changes.
    ActionsOf(table, "AdsManager", game.ads)
        .Add("GoldExpAdsButton", &AdsManager::GoldExpAdsButton)
        .Add("PlayerStatsAdsButton", &AdsManager::PlayerStatsAdsButton)
        .Add("LoadRewardedAd", &AdsManager::LoadRewardedAd)
        .Add("ShowRewardedAdSupport", &AdsManager::ShowRewardedAdSupport)
        .Add("ShowRewardedAdGoldBoost", &AdsManager::ShowRewardedAdGoldBoost)
        .Add("ShowRewardedAdDamageBoost", &AdsManager::ShowRewardedAdDamageBoost)
        .Numbered(TrainingManager::periodCount, "ShowRewardedAdTraining", "Boost",
                  &AdsManager::ShowRewardedAdTrainingBoost)
        .Add("ShowRewardedAdOfflineReward", &AdsManager::ShowRewardedAdOfflineReward)
        .Add("ShowRewardedAdPrestigeReward", &AdsManager::ShowRewardedAdPrestigeReward);
    // This object belongs to the platform and not to the managers, but its buttons are reached by
    // name like all others.
    ActionsOf(table, "LocalAds", game.platform.ads)
        .Add("Click", &LocalAds::Click)
        .Add("Close", &LocalAds::Close);
}

void AddEquipment(ActionTable& table, Managers& game) {
    // The entries carry only the slot. BuyUpgrade itself checks the level cap and the coins, so an
    // action that is triggered without enough coins does nothing.
    ActionsOf(table, "UpgradesManager", game.upgrades)
        .EachSlot("Buy", "Upgrade", &UpgradesManager::BuyUpgrade);
}

void AddCastle(ActionTable& table, Managers& game) {
    ActionsOf castle(table, "FestungsManager", game.castle);
    castle.Add("ShowEinwohnerBoost", &FestungsManager::ShowEinwohnerBoost)
        .Add("CreateCastleName", &FestungsManager::CreateCastleName);
    // A building added to allBuildings gets its buy action from this loop. Its name is built from
    // Word, so a change to that word also changes the action's name.
    for (const Building building : allBuildings) {
        castle.Add(Text("Buy", Word(building)), &FestungsManager::Buy, building);
    }
    ActionsOf(table, "CameraZoom", game.zoom)
        .Add("ScaleUp", &CameraZoom::ScaleUp)
        .Add("ScaleDown", &CameraZoom::ScaleDown);
    // Switching and buying are separate actions for each slot, while the diamond upgrade has a
    // single one and takes no slot.
    ActionsOf(table, "AutomatorManager", game.smith)
        .EachSlot("SwitchAuto", "", &AutomatorManager::SwitchAuto)
        .EachSlot("Buy", "AutoUpgrade", &AutomatorManager::BuyAutoUpgrade)
        .Add("BuyDiamantAutoUpgrade", &AutomatorManager::BuyDiamantAutoUpgrade);
    ActionsOf(table, "MauerManager", game.wall)
        .Add("BuyMauerUpgrade", &MauerManager::BuyMauerUpgrade);
}

void AddGuideAndCalendar(ActionTable& table, Managers& game) {
    ActionsOf(table, "BeginnerGuideManager", game.guide)
        .Add("ClaimFinishedGuide", &BeginnerGuideManager::ClaimFinishedGuide)
        .Add("OpenCloseGuide", &BeginnerGuideManager::OpenCloseGuide);
    // Numbered by day, with dailyRewardDays as the limit, so the claims grow with the calendar.
    ActionsOf(table, "DailyRewardManager", game.calendar)
        .Numbered(dailyRewardDays, "ClaimDailyReward", "", &DailyRewardManager::ClaimDailyReward)
        .Add("DayTest", &DailyRewardManager::DayTest);
}

void AddTavernAndMarket(ActionTable& table, Managers& game) {
    ActionsOf tavern(table, "TaverneManager", game.tavern);
    tavern.WithLocation("NavigateTaverne", &TaverneManager::NavigateTaverne)
        .Numbered(minionCount, "SendMinion", "OnQuest", &TaverneManager::SendMinionOnQuest)
        .Numbered(minionCount, "EndMinion", "Quest", &TaverneManager::EndMinionQuest);
    // Starts at 2: the first minion has no buy action, and Find gives null for that name. Sending
    // and ending quests are registered for the full minionCount.
    for (int number = 2; number <= minionCount; ++number) {
        tavern.Add(Text("BuyMinion", number), &TaverneManager::BuyMinion, number);
    }
    ActionsOf market(table, "MarketManager", game.market);
    market.Add("GetDiamant", &MarketManager::GetDiamant)
        .Numbered(MarketManager::batches.size(), "Multiplier", "", &MarketManager::Multiplier);
    // Each line brings both its action name and the argument for BuyUpgrade, so a new market line
    // needs no code here. Its name has to differ from the others, since Find returns one action
    // for a name.
    for (const MarketLine& line : marketLines) {
        market.Add(line.action, &MarketManager::BuyUpgrade, line);
    }
}

void AddQuestsAndOfflineReward(ActionTable& table, Managers& game) {
    ActionsOf(table, "QuestManager", game.quests)
        .Add("ClaimQuestReward", &QuestManager::ClaimQuestReward)
        .Add("AreYouSureFinishQuest", &QuestManager::AreYouSureFinishQuest)
        .Add("FinishQuest", &QuestManager::FinishQuest);
    // The plain, double and triple claims are three methods, so no factor is passed from here.
    ActionsOf(table, "OfflineManager", game.offline)
        .Add("ClaimOfflineReward", &OfflineManager::ClaimOfflineReward)
        .Add("ClaimOfflineReward2x", &OfflineManager::ClaimOfflineReward2x)
        .Add("ClaimOfflineReward3x", &OfflineManager::ClaimOfflineReward3x)
        .Add("OpenPopUp", &OfflineManager::OpenPopUp)
        .Add("ClosePopUp", &OfflineManager::ClosePopUp);
}

} // namespace

// The functions only add entries and read none, so with distinct names their order is free. A new
// Add function has to be called here too, or its actions cannot be found.
Actions::Actions(Managers& managers) {
    AddCore(table_, managers);
    AddSettings(table_, managers);
    AddResets(table_, managers);
    AddFight(table_, managers);
    AddCastle(table_, managers);
    AddTavernAndMarket(table_, managers);
    AddSouls(table_, managers);
    AddPowers(table_, managers);
    AddWorld(table_, managers);
    AddArmory(table_, managers);
    AddHero(table_, managers);
    AddBoosts(table_, managers);
    AddEquipment(table_, managers);
    AddGuideAndCalendar(table_, managers);
    AddQuestsAndOfflineReward(table_, managers);
}

const Actions::Action* Actions::Find(std::string_view name) const {
    const auto found = table_.find(name);
    // Null stands for an unknown name, so callers must test the result. Otherwise the pointer
    // leads into the table itself and is valid only as long as this object lives.
    return found == table_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Actions::Names() const {
    std::vector<std::string_view> names;
    names.reserve(table_.size());
    for (const auto& [name, action] : table_) {
        // Each view points at a key in the table and copies no text, so the list must not outlive
        // this object. The names come in the table's own order, not in the order of registration
        // above.
        names.emplace_back(name);
    }
    return names;
}

} // namespace evermarch
