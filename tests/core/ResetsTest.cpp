/*
 * Checks which scene objects the prestige and the full reset show or hide, and what they leave in
 * the record. Each test runs its reset twice, first with all objects hidden and then with all
 * shown, because an object already in its final state would not reveal that the reset touched it.
 * The objects shown are compared as a complete set; of those hidden, mostly samples are checked.
 */
#include "core/Resets.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace evermarch {
namespace {

using Names = std::set<std::string_view>;

class ResetsTest : public testing::Test {
protected:
    /// The objects that a reset turns to `shown` when all of them start the other way.
    Names Turned(bool shown, void (Resets::*reset)()) {
        // Starting every object the opposite way makes the result independent of the scene's
        // initial state and of an earlier call in the same test.
        for (const std::string_view name : scene.Names()) {
            scene.Object(name).SetShown(!shown);
        }
        (resets.*reset)();
        Names turned;
        for (const std::string_view name : scene.Names()) {
            if (scene.Object(name).IsShown() == shown) {
                turned.insert(name);
            }
        }
        return turned;
    }

    Data data;
    Scene scene;
    // Members are constructed in the order of their declaration, so this one has to follow the two
    // it is built from.
    Resets resets{data, scene};
};

TEST_F(ResetsTest, APrestigeRestoresOnlyTheFightAndTheRegion) {
    data.stageLevel = data.stageMaxReached = 137;
    EXPECT_EQ(Turned(true, &Resets::PrestigeReset),
              (Names{"BattleManager.Enemy1", "BattleManager.EnemyHealthBar",
                     "StageBackgroundManager.GreenFields"}));
    EXPECT_EQ(data.stageLevel, 1);
    EXPECT_EQ(data.stageMaxReached, 137);

    const Names hidden = Turned(false, &Resets::PrestigeReset);
    // Nine enemies, three bosses, their health bar and nine regions.
    EXPECT_EQ(hidden.size(), 22U);
    // One name from each of the four groups counted above.
    for (const char* name : {"BattleManager.Enemy10", "BattleManager.BossEnemy3",
                             "BattleManager.bossHealthBar", "StageBackgroundManager.DarkCastle"}) {
        EXPECT_TRUE(hidden.contains(name)) << name;
    }
}

TEST_F(ResetsTest, AFullResetAlsoRestoresTheArmoryTheCastleTheCalendarAndTheMap) {
    data.stageMaxReached = 137;
    EXPECT_EQ(Turned(true, &Resets::FullReset),
              (Names{"BattleManager.Enemy1", "BattleManager.EnemyHealthBar",
                     "StageBackgroundManager.GreenFields", "EquipmentManager.NextWeapon",
                     "EquipmentManager.NextShield", "EquipmentManager.NextArmor",
                     "EquipmentManager.NextHeal"}));
    // Unlike a prestige, which keeps stageMaxReached, this returns the whole record to that of a
    // new game.
    EXPECT_EQ(data, Data());

    const Names hidden = Turned(false, &Resets::FullReset);
    for (const char* name :
         {"BattleManager.Enemy2", "BattleManager.Cloud10", "BattleManager.ShadowCloud",
          "SkillManager.HaveSkill", "EquipmentManager.HaveNewItem4",
          "DailyRewardManager.Day2Active", "DailyRewardManager.Day7Active",
          "AutomatorManager.HealAutoUpgradeBar", "MauerManager.mauer6",
          "ArmoryManager.CharScreenArmoryShieldBoost", "ArmoryManager.ArmoryHeal_10",
          "MapManager.StagePos5", "MapManager.StagePos1000", "MapManager.StagePosInfinity"}) {
        EXPECT_TRUE(hidden.contains(name)) << name;
    }
    // The first day is also missing from the complete set of shown objects above, so a full reset
    // is expected to leave it as it stood.
    EXPECT_FALSE(hidden.contains("DailyRewardManager.Day1Active"));
}

} // namespace
} // namespace evermarch
