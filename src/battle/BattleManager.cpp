#include "battle/BattleManager.h"

#include "battle/HeroPower.h"
#include "core/Feeds.h"
#include "core/HeroTotals.h"
#include "core/Navigation.h"
#include "progression/PrestigeManager.h"

namespace evermarch {
namespace {

/// An enemy with less health than this is dead.
constexpr double leastEnemyHealth = 0.1;
constexpr int deathSeconds = 6;
constexpr int goblinsPerThousand = 2;

struct SpeedTier {
    int odds;
    std::string_view label;
    double waitSeconds;
    /// In the faster tiers a health bar would only flicker.
    bool showsHealth;
};

/// The first that the odds reach holds, or else the last.
constexpr std::array<SpeedTier, 7> speedTiers{{{100'000, "7x", 0.05, false},
                                               {10'000, "6x", 0.1, false},
                                               {1000, "5x", 0.15, false},
                                               {100, "4x", 0.2, false},
                                               {10, "3x", 0.25, false},
                                               {5, "2x", 0.35, true},
                                               {0, "1x", 0.5, true}}};

} // namespace

BattleManager::BattleManager(Data& data, Platform& platform, const Navigation& navigation,
                             PrestigeManager& prestige)
    : data_(data), time_(platform.time), random_(platform.random), navigation_(navigation),
      prestige_(prestige), objects_(platform.scene, "BattleManager") {}

void BattleManager::BattleManagerStart() {
    data_.playerHealth = GetPlayerHealthMax();
    ResetEnemyHealth();
    data_.PlayerDeath = false;
    data_.enemyAttackSpeedCount = 0;
}

void BattleManager::EnterFight() {
    data_.playerHealth = GetPlayerHealthMax();
    data_.enemyHealth = GetEnemyHealthMax();
    // A game that was closed on a boss resumes at a normal enemy, which needs a look.
    if (data_.chooseEnemy == 0) {
        looks_.Reset();
    }
}

void BattleManager::RestartStage() {
    data_.stageCount = 1;
    data_.bossStage = 0;
    data_.treasureGoblinStage = 0;
    enemy_.Show();
    looks_.Reset();
    ResetEnemyHealth();
}

void BattleManager::RunHealthUI() {
    ShowFight();
    rewards_.RunGoblinPopupTimer();
    // When both fall at once the hero loses.
    if (data_.enemyHealth == 0 && data_.playerHealth == 0) {
        ResetEnemyHealth();
    }
    if (data_.enemyHealth > 0) {
        KeepEnemyInFight();
    }
    effects_.RunFinishingSlice(CurrentOdds());
    RunBattleSpeed();

    if (data_.enemyHealth > 0) {
        FeedQuest(data_, QuestKind::Damage, data_.totalHeroPlayerDamage * time_.deltaTime);
    } else if (data_.enemyHealth == 0 && !data_.PlayerDeath) {
        RunKill();
    }
    looks_.Show(effects_.IsCloudShown());
    RunDeath();
    if (!offlineRewardScreen_.IsShown() && !data_.PlayerDeath && !data_.prestigePopUpPause) {
        AttackSpeedCount();
    }
}

void BattleManager::ShowFight() {
    const LargeNumber playerHealthMax = GetPlayerHealthMax();
    display_.ShowHeroPower(HeroPowerRun());
    // These two still go by the full health and the boss factor of the frame before.
    display_.ShowDifficulty(CurrentOdds(), playerHealthMax, totalEnemyDamage_);
    display_.FillHealthBars(playerHealthMax);
    display_.LabelHealthBars(GetEnemyHealthMax(), playerHealthMax);
    display_.ShowEnemyKind();
    display_.ShowEnemyHit();
}

void BattleManager::RunBattleSpeed() {
    const Odds odds = CurrentOdds();
    const SpeedTier& tier =
        *std::find_if(speedTiers.begin(), speedTiers.end() - 1,
                      [&odds](const SpeedTier& faster) { return odds.AtLeast(faster.odds); });
    data_.waitingTime = tier.waitSeconds / data_.battleSpeedMultiplier;
    display_.ShowBattleSpeed(tier.label, tier.showsHealth);
}

/// A prestige, a rebirth, a time skip or a new start may refill the enemy in the wait after a
/// kill. That ends the wait: the next enemy comes at once, of its own kind and in its own look,
/// and its kill is paid. Keeping the old kind would bring a treasure goblin twice.
void BattleManager::KeepEnemyInFight() {
    if (data_.doingOneTime != 0 || !enemy_.IsShown()) {
        MarkComingBoss();
        BringNextEnemy();
    }
}

void BattleManager::RunKill() {
    enemy_.Hide();
    if (data_.doingOneTime == 0) {
        rewards_.Credit();
        data_.doingOneTime = 1;
    }
    data_.enemyAttackSpeedCount = 0;
    data_.waitingTimeCount += time_.deltaTime;
    wait_.WaitingTime();

    MarkComingBoss();
    rewards_.ShowGoblinPopup(navigation_.CharScreenON());
    if (data_.waitingTimeCount == data_.waitingTime) {
        BringNextEnemy();
    }
}

/// Whether the coming enemy is a boss follows from the stage and the wave that it comes in.
void BattleManager::MarkComingBoss() {
    data_.bossStage = IsBossDue(data_) ? 1 : 0;
    if (IsBoss(data_)) {
        data_.treasureGoblinStage = 0;
    }
}

void BattleManager::BringNextEnemy() {
    const Odds odds = CurrentOdds();
    const bool goblin =
        random_.Range(0, 1000) < goblinsPerThousand && !IsBoss(data_) && odds.AtMost(cloudOdds);
    data_.treasureGoblinStage = goblin ? 1 : 0;
    if (goblin) {
        data_.chooseGoblin = random_.Range(1, goblinKindCount + 1);
    }
    looks_.Choose(odds);
    display_.ShowEnemyBar();
    enemy_.Show();
    ResetEnemyHealth();
    data_.waitingTimeCount = 0;
    data_.doingOneTime = 0;
    data_.doingOneTimeSlice = 0;
}

/// A level-up refills even a dead hero, who must still be offered the revive whenever the home
/// view is in sight.
void BattleManager::RunDeath() {
    if (data_.playerHealth == 0 && !data_.PlayerDeath) {
        data_.deathTime = deathSeconds;
        data_.PlayerDeath = true;
    }
    if (data_.PlayerDeath) {
        looks_.HideStageBoss();
        enemy_.Show();
        if (data_.HomeScreenActive || navigation_.IsHomeUncovered()) {
            playerDeathScreen_.Show();
        }
    } else {
        // A time skip raises the hero too, and a revive after it would cost a stage.
        playerDeathScreen_.Hide();
    }
}

void BattleManager::Kampfwolke() {
    effects_.RunCloud(CurrentOdds());
}

void BattleManager::PlayerDamage() {
    totalPlayerDamage_ = DamagePerSecond(data_, prestige_.TotalGemBoost());
    data_.totalHeroPlayerDamage = std::max(data_.totalHeroPlayerDamage, totalPlayerDamage_);
    data_.enemyHealth -= totalPlayerDamage_ * time_.deltaTime;
    if (data_.enemyHealth < leastEnemyHealth) {
        data_.enemyHealth = 0;
    }
}

void BattleManager::PlayerHeal() {
    const LargeNumber healed = HealPerSecond(data_, prestige_.TotalGemBoost()) * time_.deltaTime;
    data_.playerHealth = std::min(data_.playerHealth + healed, GetPlayerHealthMax());
}

void BattleManager::EnemyBattleSystem() {
    display_.FillAttackBar();
    if (data_.enemyAttackSpeedCount >= data_.enemyAttackSpeed) {
        EnemyDamage();
        data_.enemyAttackSpeedCount = 0;
    }
}

void BattleManager::EnemyDamage() {
    LargeNumber raw = PlainEnemyHit(data_);
    if (IsBoss(data_)) {
        data_.bossDamageMults = bossFactors[RankOfBoss(data_)].hit;
        raw *= data_.bossDamageMults;
    }
    const bool firstSinceLaunch = totalEnemyDamage_ < 1;
    totalEnemyDamage_ = firstSinceLaunch || raw <= data_.totalDef + 1 ? 1 : raw - data_.totalDef;
    data_.playerHealth = std::max<LargeNumber>(data_.playerHealth - totalEnemyDamage_, 0);
}

void BattleManager::AttackSpeedCount() {
    data_.enemyAttackSpeedCount += time_.deltaTime;
}

LargeNumber BattleManager::GetPlayerHealthMax() const {
    return MaximumHealth(data_);
}

LargeNumber BattleManager::GetEnemyHealthMax() {
    data_.getEnemyHealthMax = FullEnemyHealth();
    return data_.getEnemyHealthMax;
}

void BattleManager::ResetEnemyHealth() {
    data_.enemyHealth = FullEnemyHealth();
    // The stage is won, and the next one opens only in the next frame.
    if (data_.stageCount > data_.stageMax) {
        data_.enemyHealth = PlainEnemyHealthOfNextStage(data_);
    }
}

/// Leaves a boss's factor in the record, for its health bar.
LargeNumber BattleManager::FullEnemyHealth() {
    const LargeNumber plain = PlainEnemyHealth(data_);
    if (IsBoss(data_) && data_.treasureGoblinStage == 0) {
        data_.bossHealthMults = bossFactors[RankOfBoss(data_)].health;
        return data_.bossHealthMults * plain;
    }
    return IsGoblin(data_) ? goblinHealthFactor * plain : plain;
}

LargeNumber BattleManager::HeroPowerRun() {
    const LargeNumber power = HeroPower(data_);
    data_.highestHeroPower = std::max(data_.highestHeroPower, power);
    return power;
}

void BattleManager::ShowIndicator() {
    data_.showDifficulty = data_.showDifficulty == 0 ? 1 : 0;
}

} // namespace evermarch
