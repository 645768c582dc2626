#include "Rounds.h"
#include "script/FieldText.h"

#include <algorithm>
#include <array>

namespace evermarch {
namespace {

constexpr int stepsPerRound = 1000;
constexpr int stepsPerFightCheck = 25;
/// Random play alone seldom leaves the hero fallen when the fight is looked at, so one check in
/// this many fells him first.
constexpr int fightChecksPerFall = 4;
/// Ten seconds: longer than the wait for a revive, for an enemy, or for its blow.
constexpr int patientFrames = 40;
constexpr std::string_view slowFrame = "frames 1 0.25";

constexpr std::array balances{"coins",       "gems",        "diamonds",    "souls", "soulStones",
                              "shadowRunes", "baumaterial", "skillPoints", "exp"};

/// Each holds the fight, and has a button that ends that.
constexpr std::array pausingScreens{"Navigation.StartScreen",
                                    "OfflineManager.OfflineRewardScreen",
                                    "Navigation.PrestigePopUpScreen",
                                    "Navigation.PrePrestigeScreen",
                                    "Navigation.NotEnoughDiamondsScreen",
                                    "Navigation.RebirthAreYouSurePopUp",
                                    "Navigation.PreRebirthScreen"};

bool IsShown(Monkey& monkey, std::string_view object) {
    const SceneState* state = monkey.play.World().scene.Find(object);
    Require(state != nullptr, Text("there is no object ", object));
    return state->shown;
}

void CheckBalances(const Data& data) {
    for (const std::string_view name : balances) {
        Require(FieldIs(FieldNamed(name), data, ">=", "0"), Text(name, " is negative"));
    }
}

/// Loads the main file if it differs from `checked`.
void CheckSave(Playthrough& play, std::string& checked) {
    Files& files = play.World().files;
    std::string text;
    if (!files.Read(SavePath(), text) && text != checked) {
        Require(SaveFile(files, play.log, SavePath()).Load().has_value(), "the save does not load");
        checked = text;
    }
}

/// The home view offers the revive whenever it lacks the hero.
void CheckRevive(Monkey& monkey) {
    for (int frame = 0; frame < patientFrames; ++frame) {
        monkey.Do(slowFrame);
        if (!monkey.play.Record().PlayerDeath) {
            return;
        }
        Require(!IsShown(monkey, "Controller.PlayerHome"), "the fallen hero is still shown");
        if (IsShown(monkey, "PlayerDeathManager.pressToRevive")) {
            monkey.Do("press PlayerDeathManager.ReviveButton");
            Require(!monkey.play.Record().PlayerDeath, "the revive does nothing");
            return;
        }
    }
    Require(false, "the revive is never offered");
}

/// In a fight that moves, the enemy soon takes damage, strikes, or is followed by the next.
void CheckFight(Monkey& monkey) {
    const Data& data = monkey.play.Record();
    monkey.Do(slowFrame); // It may still settle what a press has left.
    for (int frame = 0; frame < patientFrames; ++frame) {
        if (std::ranges::any_of(pausingScreens,
                                [&monkey](const char* name) { return IsShown(monkey, name); })) {
            return;
        }
        if (data.PlayerDeath) {
            CheckRevive(monkey);
            return;
        }
        const Data before = data;
        monkey.Do(slowFrame);
        if (data.enemyHealth != before.enemyHealth || data.stageCount != before.stageCount ||
            data.stageLevel != before.stageLevel ||
            data.enemyAttackSpeedCount < before.enemyAttackSpeedCount) {
            return;
        }
    }
    Require(false, "the fight stands still, with nothing on screen to end that");
}

} // namespace

void PlayAtRandom(Monkey& monkey) {
    LoadAnyRecord(monkey);
    monkey.Do("away 0");
    monkey.Do("start");
    std::string checkedSave;
    for (int step = 1; step <= stepsPerRound; ++step) {
        monkey.Step();
        if (step % stepsPerFightCheck == 0) {
            if (monkey.OneIn(fightChecksPerFall)) {
                monkey.Do("set playerHealth 0");
            }
            CheckFight(monkey);
        }
        CheckBalances(monkey.play.Record());
        CheckSave(monkey.play, checkedSave);
    }
}

} // namespace evermarch
