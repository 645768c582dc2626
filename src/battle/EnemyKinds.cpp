/*
 * Stage and wave decide whether a boss is due and of which rank, and the stage level scales a
 * normal enemy's health and hit. Nothing is stored here.
 */
#include "battle/EnemyKinds.h"

#include "core/Prices.h"

namespace evermarch {

bool IsBossDue(const Data& data) {
    return data.stageLevel % stagesPerBoss == 0 && data.stageCount == data.stageMax;
}

BossRank RankOfBoss(const Data& data) {
    // On the last wave stage 300 gives World and 2000 gives Final, while on any earlier wave both
    // give Stage.
    if (data.stageCount != data.stageMax || data.stageLevel % stagesPerWorldBoss != 0) {
        return BossRank::Stage;
    }
    return data.stageLevel % stagesPerFinalBoss == 0 ? BossRank::Final : BossRank::World;
}

LargeNumber PlainEnemyHealth(const Data& data) {
    return LevelCurve(data.enemyHealthMax, data.enemyHealthMults, data.stageLevel);
}

LargeNumber PlainEnemyHealthOfNextStage(const Data& data) {
    return data.enemyHealthMax * Pow(data.enemyHealthMults, data.stageLevel + 1.0);
}

LargeNumber PlainEnemyHit(const Data& data) {
    return LevelCurve(data.enemyDamage, data.enemyDamageMults, data.stageLevel);
}

} // namespace evermarch
