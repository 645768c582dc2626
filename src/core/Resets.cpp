/*
 * Pairs each reset of the record with a matching restore of the scene. Both looks are gathered
 * once, on construction, as one group to show and one to hide, so a reset looks nothing up by name
 * here. A full reset restores both looks, a prestige just the run's, and in both cases the record
 * is reset first.
 */
#include "core/Resets.h"

#include <vector>

namespace evermarch {

namespace {

using Objects = std::vector<SceneObject>;

constexpr int cloudCount = 10;
/// The later enemy pictures are left to the battle screen.
constexpr int earlyEnemyCount = 10;
constexpr int bossCount = 3;
constexpr int wallPictureCount = 6;
constexpr int mapMarkerStep = 5;
constexpr int lastMapMarker = 1000;

void Append(Objects& objects, const SceneGroup& group) {
    objects.insert(objects.end(), group.begin(), group.end());
}

} // namespace

Resets::Resets(Data& data, Scene& scene)
    : data_(data), run_(RunLook(scene)), game_(GameLook(scene)) {}

void Resets::FullReset() {
    data_.FullReset();
    run_.Restore();
    game_.Restore();
}

void Resets::PrestigeReset() {
    data_.PrestigeReset();
    run_.Restore();
}

// Hiding comes second, so an object listed in both groups would end up hidden.
void Resets::Look::Restore() const {
    shown.Show();
    hidden.Hide();
}

Resets::Look Resets::RunLook(Scene& scene) {
    const SceneScope battle(scene, "BattleManager");
    const SceneScope regions(scene, "StageBackgroundManager");

    const Objects shown{battle("Enemy1"), battle("EnemyHealthBar"), regions("GreenFields")};
    Objects hidden{battle("bossHealthBar")};
    // The first enemy is in the shown group, so hiding starts at 2 and ends with 10.
    for (int enemy = 2; enemy <= earlyEnemyCount; ++enemy) {
        hidden.push_back(battle("Enemy", enemy));
    }
    Append(hidden, battle.Family(bossCount, "BossEnemy"));
    // The nine regions other than the one shown above. A region added to the game has to join this
    // list, or a reset leaves it as it was.
    Append(hidden, regions.Group({"SnowMountains", "DarkForest", "Beach", "Desert", "Swamp",
                                  "Caves", "Ruins", "DarkLands", "DarkCastle"}));
    return {SceneGroup(shown), SceneGroup(hidden)};
}

Resets::Look Resets::GameLook(Scene& scene) {
    const SceneScope battle(scene, "BattleManager");
    const SceneScope equipment(scene, "EquipmentManager");
    const SceneScope armory(scene, "ArmoryManager");
    const SceneScope smith(scene, "AutomatorManager");
    const SceneScope calendar(scene, "DailyRewardManager");
    const SceneScope map(scene, "MapManager");

    Objects shown;
    Objects hidden{battle("ShadowCloud"), scene.Object("SkillManager.HaveSkill"),
                   map("StagePosInfinity")};
    Append(hidden, battle.Family(cloudCount, "Cloud"));
    Append(hidden, equipment.Family(std::ssize(allSlots), "HaveNewItem"));
    Append(hidden, SceneScope(scene, "MauerManager").Family(wallPictureCount, "mauer"));
    for (const EquipmentSlot slot : allSlots) {
        shown.push_back(equipment("Next", Word(slot)));
        hidden.push_back(smith(Word(slot), "AutoUpgradeBar"));
        hidden.push_back(armory("CharScreenArmory", Word(slot), "Boost"));
        Append(hidden, armory.Family(itemTierCount, Text("Armory", Word(slot), "_")));
    }
    // Day 1 is left out, so a reset does not touch its object; with seven days this covers 2 to 7.
    for (int day = 2; day <= dailyRewardDays; ++day) {
        hidden.push_back(calendar("Day", day, "Active"));
    }
    // Markers stand at every fifth stage: 5, 10 and so on up to and including 1000, which makes
    // 200 of them.
    for (int stage = mapMarkerStep; stage <= lastMapMarker; stage += mapMarkerStep) {
        hidden.push_back(map("StagePos", stage));
    }
    return {SceneGroup(shown), SceneGroup(hidden)};
}

} // namespace evermarch
