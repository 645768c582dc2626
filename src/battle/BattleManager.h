#pragma once

#include "battle/BattleDisplay.h"
#include "battle/EnemyLooks.h"
#include "battle/FightEffects.h"
#include "battle/KillRewards.h"
#include "battle/WaitTimeAfterBattle.h"

namespace evermarch {

class Navigation;
class PrestigeManager;

/// The endless fight: the hero wears the enemy down and heals all the time, and the enemy strikes
/// back at intervals.
class BattleManager {
public:
    BattleManager(Data& data, Platform& platform, const Navigation& navigation,
                  PrestigeManager& prestige);

    /// What a kill sets off, where the settings allow it.
    void OnKill(RewardFlights flights) { rewards_.OnKill(std::move(flights)); }

    void BattleManagerStart();
    /// Refills both sides as the player leaves the start screen.
    void EnterFight();
    /// The stage's first enemy, at full health and in the first look.
    void RestartStage();

    /// Draws the fight, pays a kill, brings the next enemy and notices the hero's death. It also
    /// runs while the fight stands still, and so sees the damage of the frame before.
    void RunHealthUI();

    // The four steps of a running fight, in their order. Kampfwolke is the fight cloud.
    void Kampfwolke();
    void PlayerDamage();
    void PlayerHeal();
    void EnemyBattleSystem();

    void EnemyDamage();
    void AttackSpeedCount();

    LargeNumber GetPlayerHealth() const { return data_.playerHealth; }
    LargeNumber GetPlayerHealthMax() const;
    LargeNumber GetEnemyHealth() const { return data_.enemyHealth; }
    /// Also stores it in `getEnemyHealthMax`.
    LargeNumber GetEnemyHealthMax();
    void ResetEnemyHealth();
    /// The hero power score. Also raises `highestHeroPower`.
    LargeNumber HeroPowerRun();

    /// Switches between the difficulty and the enemy's hit.
    void ShowIndicator();

private:
    Odds CurrentOdds() const { return {totalPlayerDamage_, data_.getEnemyHealthMax}; }
    LargeNumber FullEnemyHealth();

    void ShowFight();
    void RunBattleSpeed();
    void KeepEnemyInFight();
    void RunKill();
    void MarkComingBoss();
    void BringNextEnemy();
    void RunDeath();

    Data& data_;
    const FrameTime& time_;
    Random& random_;
    const Navigation& navigation_;
    PrestigeManager& prestige_;

    /// The damage per second and the enemy's hit, as last dealt.
    LargeNumber totalPlayerDamage_;
    LargeNumber totalEnemyDamage_;

    SceneScope objects_;
    BattleDisplay display_{data_, objects_};
    FightEffects effects_{data_, time_, random_, objects_};
    EnemyLooks looks_{data_, random_, objects_};
    KillRewards rewards_{data_, time_, objects_};
    WaitTimeAfterBattle wait_{data_};
    SceneObject enemy_ = objects_.Shown("Enemy");
    SceneObject playerDeathScreen_ = objects_.Of("Navigation")("PlayerDeathScreen");
    SceneObject offlineRewardScreen_ = objects_.Of("OfflineManager")("OfflineRewardScreen");
};

} // namespace evermarch
