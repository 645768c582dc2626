#include "battle/EnemyLooks.h"

namespace evermarch {
namespace {

constexpr int monsterCount = 23;
constexpr int stageBossCount = 3;
constexpr int worldBossCount = 10;
/// Beyond these odds nobody would see a new look.
constexpr int newLookOdds = 15;

} // namespace

EnemyLooks::EnemyLooks(Data& data, Random& random, const SceneScope& objects)
    : data_(data), random_(random), monsters_(objects.Family(monsterCount, "Enemy")),
      stageBosses_(objects.Family(stageBossCount, "BossEnemy")),
      worldBosses_(objects.Family(worldBossCount, "WorldBoss")),
      goblins_(objects.Family(goblinKindCount, "Goblin")) {}

void EnemyLooks::Choose(const Odds& odds) {
    if (IsBoss(data_) && odds.AtMost(cloudOdds)) {
        ChooseBoss();
        return;
    }
    if (odds.AtMost(newLookOdds) && !IsGoblin(data_)) {
        data_.chooseEnemy = DrawFrom(monsters_);
    }
    stageBosses_.Hide();
    worldBosses_.Hide();
}

/// Each region has its own world boss. Past the last region they all come back.
void EnemyLooks::ChooseBoss() {
    data_.chooseEnemy = 0;
    const bool endsRegion = data_.stageLevel % stagesPerWorldBoss == 0;
    const int region = data_.stageLevel / stagesPerWorldBoss;
    if (endsRegion && worldBosses_.Has(region)) {
        worldBosses_.Number(region).Show();
    } else if (endsRegion && region > worldBossCount) {
        worldBosses_.ShowOnly(DrawFrom(worldBosses_));
        stageBosses_.Hide();
    } else {
        stageBosses_.ShowOnly(DrawFrom(stageBosses_));
    }
}

void EnemyLooks::Show(bool underCloud) {
    if (underCloud) {
        monsters_.Hide();
    } else if (data_.treasureGoblinStage == 0) {
        goblins_.Hide();
        monsters_.ShowOnly(data_.chooseEnemy);
    } else {
        // Without the harvester souls are of no use, so that goblin brings gold.
        if (data_.chooseGoblin == SoulGoblin &&
            !data_.buildings[Building::Seelenernter].IsBought()) {
            data_.chooseGoblin = GoldGoblin;
        }
        if (goblins_.Has(data_.chooseGoblin)) {
            goblins_.ShowOnly(data_.chooseGoblin);
        }
        monsters_.Hide();
    }
}

void EnemyLooks::Reset() {
    data_.chooseEnemy = 1;
    worldBosses_.Hide();
}

} // namespace evermarch
