/*
 * Walks the beginner's guide from its first step to its last in a single playthrough, with the
 * texts and deeds written out in order. For each step it checks that the guide shows the text and
 * is not yet satisfied, does the deed or fights to the stage, expects the step to be finished and
 * claims its diamonds. Nothing is reset in between, so the order of the list matters: a step can
 * lean on what earlier ones built, and a deed done too early would spoil a later check.
 */
#include "script/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace evermarch {
namespace {

struct Step {
    std::string text;
    /// Script lines. They set only the means, and never a step's flag.
    std::string deed;
    // 0 for a step earned by its deed alone; otherwise the deed is empty and FightTo does the
    // work.
    int stage = 0;
};

Step Reach(int stage) {
    return {"Reach stage " + std::to_string(stage) + "!", "", stage};
}

std::vector<Step> Steps() {
    // Ends in half a button name: build + "Farm" presses FestungsManager.BuyFarm. The gems are set
    // anew each time, so earlier spending does not matter.
    const std::string build = "set gems 1e6\npress FestungsManager.Buy";
    // clang-format off
    std::vector<Step> steps{
        {"Upgrade one of your items!", "until shown UpgradesManager.UpgradeHealButton\npress UpgradesManager.BuyHealUpgrade"},
        {"Change your hero name!", "type CharScreenManager.inputText Ada\npress CharScreenManager.CreateHeroName"},
        {"Change your skin, hair or face!", "press CharScreenManager.Face2"},
        {"Add your first AP point!", "set exp 50\nframes 2\npress SkillManager.BuyStrengthSkill"},
        Reach(10),
        {"Claim your first quest!", "until QuestCompleted true\npress QuestManager.ClaimQuestReward"},
        Reach(20),
        {"Prestige the first time!", "press PrestigeManager.Prestige\npress PrestigeManager.PrestigeResetManager"},
        {"Upgrade one of your relics!", "set gems 100\npress ReliktManager.BuyDpsUpgrade"},
        {"Claim your daily reward!", "press DailyRewardManager.ClaimDailyReward1"},
        {"Click on your player level!", "go PlayerData"},
        Reach(50),
        {"Build your own castle!", build + "Festung"},
        {"Change your castle name!", "type FestungsManager.inputText Oakhold\npress FestungsManager.CreateCastleName"},
        {"Build the smith in your castle!", build + "Schmied"},
        {"Upgrade the smith!", "press AutomatorManager.BuyWeaponAutoUpgrade"},
        {"Build the tavern in your castle!", build + "Taverne"},
        {"Build the farm in your castle!", build + "Farm"},
        {"Get your first pet in the farm!", "set stageLevel 75\nuntil shown PetManager.Pet1HavePet\npress PetManager.EquipPet1"},
        {"Build the soul harvester!", build + "Seelenernter"},
        {"Upgrade the soul harvester!", "set souls 600\npress SeelenernterManager.BuySeelenernterUpgrade"},
        {"Build the armory in your castle!", build + "Armory"},
        Reach(100),
        {"Equip a new item in the armory!", "until shown ArmoryManager.ArmoryWeapon_1\npress ArmoryManager.Weapon1InfoScreen\npress ArmoryManager.EquipWeapon"},
        {"Build the soul forge!", build + "SeelenSchmiede"},
        {"Fill up the soul container!", "press SeelenSchmiedeManager.SeelenContainerFill"},
        {"Build the hero totems!", build + "Totems"},
        {"Build the market in your castle!", build + "Market"},
        {"Buy your first market upgrade!", "press MarketManager.BattleSpeedUpgrade"},
        Reach(200),
        {"Equip a new item in the armory!", "until shown ArmoryManager.ArmoryWeapon_2\npress ArmoryManager.Weapon2InfoScreen\npress ArmoryManager.EquipWeapon"},
        Reach(250),
        Reach(300),
        {"Rebirth the first time!", "press RebirthManager.RebirthReset"},
        {"Change the skin of an item!", "set stageLevel 101\nframes 2\n" + build + "Armory\npress ArmoryManager.Weapon1InfoScreen\npress ArmoryManager.TransmogWeapon"},
        Reach(350),
        Reach(400),
        {"Build the shadowforge!", "set soulStones 60\npress FestungsManager.BuySchattenSchmiede"},
        {"Fill up the Soul stone container!", "press SchattenSchmiedeManager.ShadowRunesContainerFill"},
        Reach(450),
        Reach(500),
        {"Activate the AutoEquip in the Armory!", "press ArmoryManager.SwitchAutoEquip"},
    };
    // clang-format on
    for (const int stage :
         {550,  600,  650,  700,  750,  800,  850,  900,  950,  1000, 1100, 1200,
          1300, 1400, 1500, 1750, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 10000}) {
        steps.push_back(Reach(stage));
    }
    return steps;
}

class Guide : public testing::Test {
protected:
    void Play(const std::string& lines) {
        std::istringstream in(lines);
        script.Run(in);
    }

    /// From the stage before, which must not yet count, a mighty hero fights his way there.
    void FightTo(int stage) {
        Data& data = play.Record();
        // For stage 10 the hero starts at stage 9, where goalFinished must still be false after
        // three frames, before he fights on.
        data.stageLevel = stage - 1;
        data.stageCount = 1;
        data.bossStage = 0;
        // 1e1000 is beyond a double, whose limit is near 1.8e308, so the script must not read the
        // value as one.
        Play("set playerDamage 1e1000\nframes 3\nexpect goalFinished false\n"
             "until stageLevel " +
             std::to_string(stage));
    }

    Playthrough play;
    std::ostringstream out;
    // Built on play and out, so it has to be declared after both.
    Script script{play, out};
};

TEST_F(Guide, EveryStepIsEarnedByItsOwnEventAndPaid) {
    LargeNumber paid;
    Play("start\nframes 2");
    for (const Step& step : Steps()) {
        // A bad line ends the whole walk, so it names its step itself.
        try {
            // The hidden mark proves that no earlier deed has already met this step.
            Play("expect text BeginnerGuideManager.currentGuideText " + step.text +
                 "\nexpect hidden BeginnerGuideManager.GuideFinished");
            if (step.stage != 0) {
                FightTo(step.stage);
            }
            Play(step.deed + "\nframes 3\nexpect shown BeginnerGuideManager.GuideFinished");
        } catch (const BadLine& bad) {
            // FAIL returns from the test, as later steps build on this one.
            FAIL() << step.text << " " << play.Record().choosenGuide << ": " << bad.what();
        }

        // Taken after the deed, so diamonds that it spends or brings stay out of the sum.
        const LargeNumber before = play.Record().diamonds;
        Play("press BeginnerGuideManager.ClaimFinishedGuide\nframes 1");
        paid += play.Record().diamonds - before;
    }
    // 2211 is 66 * 67 / 2, the sum of 1 to 66, as when the first of the 66 steps pays one diamond
    // and each later one pays one more. Only the total is checked.
    EXPECT_EQ(paid.ToInt(), 2211);
    // The list holds 42 steps and then 24 further stages, so a guide counted from 1 stands at 67
    // after the last claim.
    Play("expect choosenGuide 67\nexpect hidden BeginnerGuideManager.BeginnerGuide");
}

} // namespace
} // namespace evermarch
