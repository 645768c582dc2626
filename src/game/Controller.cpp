/*
 * Owns one game and drives it. The constructor wires the managers and runs start-up, which loads
 * the record; after that each Frame advances the time, runs the numbered steps in three groups,
 * refreshes the header and saves when it is due. The steps pass values to each other through the
 * shared record `data`, which the managers hold by reference. Pause, Resume and WakeFromSleep
 * bring extra saves around time spent away.
 */
#include "game/Controller.h"

#include "game/Managers.h"
#include "game/Wiring.h"

namespace evermarch {
namespace {

constexpr int frameRate = 60;
// In seconds of frame time, the unit in which saveTime_ is added up.
constexpr float saveInterval = 2;
constexpr float bobbingHeight = 30;
constexpr float bobbingSpeed = 20;

} // namespace

// Members are built in the order of the header, so `data` exists before the managers refer to it,
// and the managers before actions_ takes them. Wire comes before StartUp, so that the effects are
// attached when the first manager runs.
Controller::Controller(Platform& platform)
    : platform_(platform), game_(new Managers{data, platform}), actions_(*game_),
      saveSystem_(platform.files, platform.log), objects_(platform.scene, "Controller"),
      homeBobbing_(objects_("moveObjectHome"), bobbingHeight, bobbingSpeed),
      savingNotices_(platform.time, objects_) {
    Wire(*game_);
    StartUp();
}

// Defined here because the unique_ptr needs the full type Managers to delete it, and the header
// only declares that name.
Controller::~Controller() = default;

void Controller::StartUp() {
    objects_.Group({"appVersion", "appVersion1"}).SetText(Text("V", platform_.device.AppVersion()));
    game_->armory.HideItemPanels();
    game_->battle.BattleManagerStart();
    startScreen_.Show();

    // The loaded record replaces the one that this resets: what lasts is the scene's start look.
    if (data.FullResetStart == 0) {
        FullReset();
        ++data.FullResetStart;
    }
    game_->sound.StartSoundManager();
    // Everything below works on the loaded record, so it has to come after this.
    LoadRecord();

    game_->upgrades.StartUpgradeManager();
    game_->upgrades.RunUpgrades();
    game_->offline.start();
    ResumeAtFirstEnemy();
    // Last, so that a record written here already holds the first stage and the raised divisors.
    SavePayment();
}

void Controller::FullReset() {
    data.currentSmithPower = 0;
    data.currentAPPower = 0;
    game_->resets.FullReset();
}

void Controller::LoadRecord() {
    std::optional<Data> saved;
    if (saveSystem_.SaveExists(dataFileName)) {
        saved = saveSystem_.LoadData(dataFileName);
    }
    // Assigned in place, since the managers keep references to this object. A missing file and a
    // load that yields no record both give Data(), not the blank record that the field starts
    // with.
    data = saved ? *saved : Data();
}

void Controller::ResumeAtFirstEnemy() {
    data.stageCount = 1;
    data.bossStage = 0;
    // Amounts are divided by these, as Hud::Run does with the coins, so none may be below 1: a 0
    // becomes 1, while 250 stays 250.
    for (LargeNumber* divisor :
         {&data.coinDivisonFaktor, &data.coinDivisonFaktorStageReward,
          &data.coinDivisonFaktorQuestReward, &data.coinDivisonFaktorOfflineReward,
          &data.coinDivisonFaktorGoblinReward, &data.coinDivisonFaktorTimeSkipReward}) {
        *divisor = std::max<LargeNumber>(*divisor, 1);
    }
}

// The order of the 44 steps, whose numbers stand beside them, is part of the rules: what a step
// writes reaches the steps before it in the next frame.
void Controller::Frame(float seconds) {
    platform_.ads.Run(seconds); // Its callbacks come between two frames.
    // Before the steps, so that they and the autosave all see this frame's deltaTime.
    platform_.time.Advance(seconds);
    platform_.time.targetFrameRate = frameRate;

    RunStepsBeforeFight();
    // Only steps 11 to 15 wait for these two screens. A screen that a later step opens holds up
    // the fight from the next frame on.
    if (!startScreen_.IsShown() && !offlineRewardScreen_.IsShown()) {
        RunFight();
    }
    // Read after the fight, so a death that it brings hides the home in the same frame.
    playerHome_.SetShown(!data.PlayerDeath);
    RunStepsAfterFight();

    game_->wobble.Update();
    homeBobbing_.TakeStartIfUnknown();
    homeBobbing_.Run(platform_.time);
    hud_.Run(game_->prestige.TotalGemBoost());
    Autosave();

    for (FlightManager* flights : {&game_->coinFlights, &game_->expFlights, &game_->soulFlights}) {
        flights->Run();
    }
}

void Controller::RunStepsBeforeFight() {
    Managers& game = *game_;
    game.death.RunDeathManager(); // 1
    game.tap.BattleTapManagerRun(); // 2
    game.sound.SoundManagerRun(); // 3
    game.coins.CoinManagerRun(); // 4
    game.guide.RunGuideManager(); // 5
    game.sayings.SpruchManagerRun(); // 6
    game.upgrades.UpdateUpgradeUI(); // 7
    game.upgrades.RunUpgrades(); // 8
    game.stages.StageSystemRun(); // 9
    game.battle.RunHealthUI(); // 10
}

void Controller::RunFight() {
    // Outside the test below, so the upgrades go on while a pop-up pauses the fight or the hero is
    // dead.
    if (data.buildings[Building::Schmied].IsBought()) {
        game_->smith.RunAutoUpgrades(); // 11
    }
    if (!data.rebirthPopUpPause && !data.prestigePopUpPause && !data.PlayerDeath) {
        BattleManager& battle = game_->battle;
        battle.Kampfwolke(); // 12
        battle.PlayerDamage(); // 13
        battle.PlayerHeal(); // 14
        battle.EnemyBattleSystem(); // 15
    }
}

void Controller::RunStepsAfterFight() {
    Managers& game = *game_;
    game.experience.RunExpUI(); // 16
    game.prestige.PrestigeSystemRun(); // 17
    game.regions.StageBackgroundRun(); // 18
    game.skills.SkillManagerRun(); // 19
    game.relics.ReliktManagerRun(); // 20
    game.castle.FestungsManagerRun(); // 21
    game.looks.RunCharScreen(); // 22
    game.equipment.EquipmentManagerRun(); // 23
    game.achievements.AchievementManagerRun(); // 24
    game.achievements.AchievementBoost(); // 25
    game.harvester.SeelenernterRun(); // 26
    // Called in each frame and not only at a real pause: WakeFromSleep relies on the start of an
    // unannounced pause being noted already.
    game.offline.SetPaused(true); // 27
    game.soulForge.SeelenSchmiedeRun(); // 28
    game.totems.TotemsManagerRun(); // 29
    game.quests.QuestManagerRun(); // 30
    game.tavern.TaverneManagerRun(); // 31
    game.armory.ArmoryManagerRun(); // 32
    game.calendar.DailyRewardManagerRun(); // 33
    game.ads.AdsManagerRun(); // 34
    game.shop.ShopManagerRun(); // 35
    game.timeskips.TimeskipManagerRun(); // 36
    game.rebirth.RebirthManagerRun(); // 37
    game.trainings.TrainingRun(); // 38
    game.settings.SettingsRun(); // 39
    game.pets.PetManagerRun(); // 40
    game.shadowForge.SchattenSchmiedeRun(); // 41
    game.market.MarketRun(); // 42
    game.wall.MauerRun(); // 43
    game.offline.ShowOfflineReward(); // 44
}

void Controller::Autosave() {
    saveTime_ += platform_.time.deltaTime;
    // At 60 frames a second this is reached after about 120 frames, or at once when Save has set
    // the time to the full interval.
    if (saveTime_ >= saveInterval) {
        Save();
    }
    savingNotices_.Run();
}

/// The platform logs a save that fails, and the next frame tries again. A disk that goes on failing
/// is then left alone for the usual time.
void Controller::Save() {
    const bool failed = !saveSystem_.SaveData(data, dataFileName);
    // The first failure sets 2, so the next frame saves again; a second in a row sets 0, which
    // waits the full 2 seconds. This has to read lastSaveFailed_ before the next line replaces it.
    saveTime_ = failed && !lastSaveFailed_ ? saveInterval : 0;
    lastSaveFailed_ = failed;
    // Not the same question as `failed`: the notices care whether the main file or the backup was
    // written.
    savingNotices_.Saved(saveSystem_.WroteAFile());

    // A payment counts as saved only if the next load would read this save. Otherwise it stays
    // marked, and SavePayment tries again.
    if (saveSystem_.WillLoadTheLastSave()) {
        game_->offline.PaymentSaved();
    }
}

void Controller::SavePayment() {
    if (game_->offline.IsPaymentUnsaved()) {
        Save();
    }
}

bool Controller::Press(std::string_view action, std::string_view location) {
    const Actions::Action* found = actions_.Find(action);
    if (found != nullptr) {
        (*found)(location);
    }
    return found != nullptr;
}

std::vector<std::string_view> Controller::Locations() const {
    return game_->navigation.Locations();
}

void Controller::Pause() {
    platform_.music.Pause();
    // Before the save, so that what the pause notes can go to disk with it.
    game_->offline.SetPaused(true);
    Save();
}

void Controller::Resume() {
    game_->offline.SetPaused(false);
    SavePayment();
}

void Controller::WakeFromSleep() {
    // Before Resume, so that the start of the pause, noted by the last frame, is saved before the
    // time away is paid.
    Save();
    Resume();
}

} // namespace evermarch
