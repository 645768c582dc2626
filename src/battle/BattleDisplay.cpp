/*
 * Puts the state of the fight on screen: health bars, enemy kind, difficulty, the enemy's hit,
 * battle speed and the attack bar. It reads the record but never writes to it; maxima, odds and
 * the last hit come from `BattleManager`, which calls these methods. Every enemy bar is filled and
 * labelled whichever enemy is there, and `ShowEnemyKind` decides which of them is seen.
 */
#include "battle/BattleDisplay.h"

#include "core/Methods.h"

namespace evermarch {
namespace {

using Methods::Notate;

// The numbers are places in `difficultyLabels_`, counted from 1, so the two must change together.
enum DifficultyLabel { Easy = 1, Normal, Difficult };
constexpr int easyOdds = 2;
/// A hero whom so many hits would fell is in danger.
constexpr int dangerousHits = 3;

} // namespace

BattleDisplay::HealthBar::HealthBar(const SceneScope& objects, std::string_view holderWord,
                                    std::string_view word)
    : holder(objects(holderWord, "HealthBar")), fill(objects, Text(word, "HealthBarFill")),
      text(objects(word, "HealthBarText")) {}

BattleDisplay::BattleDisplay(const Data& data, const SceneScope& objects)
    : data_(data), objects_(objects) {
    objects_("EnemyAttackSpeedBar").Show();
    playerBar_.holder.Show();
    // `ShowDifficulty` may leave the labels untouched, so one has to be chosen beforehand.
    difficultyLabels_.ShowOnly(Normal);
}

void BattleDisplay::ShowHeroPower(LargeNumber power) const {
    heroPowerText_.SetText(Notate(power));
    // Taken from the record, so the caller must raise it first, as `BattleManager::HeroPowerRun`
    // does.
    heroPowerSettingsText_.SetText(Notate(data_.highestHeroPower));
}

void BattleDisplay::ShowDifficulty(const Odds& odds, LargeNumber playerHealthMax,
                                   LargeNumber lastHit) const {
    difficultyDisplay_.SetShown(data_.showDifficulty == 1);
    enemyDamageShow_.SetShown(data_.showDifficulty != 1);
    // In a new game's first frame the boosts are all still 0, and a label drawn from that would
    // stay.
    if (playerHealthMax == 0) {
        return;
    }
    // With odds of at most 1 and a last hit of 100, a full health of 250 is within 3 hits (300)
    // and shows Difficult; 400 matches no branch. Odds of 2 or more show Easy, those between 1 and
    // 2 Normal.
    if (odds.AtMost(1) && playerHealthMax <= dangerousHits * lastHit) {
        difficultyLabels_.ShowOnly(Difficult);
    } else if (odds.AtLeast(easyOdds)) {
        difficultyLabels_.ShowOnly(Easy);
    } else if (!odds.AtMost(1)) {
        difficultyLabels_.ShowOnly(Normal);
    }
}

void BattleDisplay::FillHealthBars(LargeNumber playerHealthMax) {
    const LargeNumber plain = PlainEnemyHealth(data_);
    enemyBar_.fill.Set(data_.enemyHealth, plain);
    // The factor is the one that `BattleManager::FullEnemyHealth` last left in the record. With a
    // plain health of 200 and a factor of 5, a boss at 400 is set against 1000.
    bossBar_.fill.Set(data_.enemyHealth, data_.bossHealthMults * plain);
    playerBar_.fill.Set(data_.playerHealth, playerHealthMax);
    for (HealthBar& bar : goblinBars_) {
        bar.fill.Set(data_.enemyHealth, goblinHealthFactor * plain);
    }
}

void BattleDisplay::LabelHealthBars(LargeNumber enemyHealthMax, LargeNumber playerHealthMax) const {
    // One text serves every enemy bar, since the maximum passed in already includes the factor of
    // a boss or goblin.
    const Text enemyHealth(Notate(data_.enemyHealth), " / ", Notate(enemyHealthMax));
    for (const HealthBar& bar : goblinBars_) {
        bar.text.SetText(enemyHealth);
    }
    enemyBar_.text.SetText(enemyHealth);
    bossBar_.text.SetText(enemyHealth);
    playerBar_.text.SetText(Notate(data_.playerHealth), " / ", Notate(playerHealthMax));
}

void BattleDisplay::ShowEnemyKind() const {
    const bool boss = IsBoss(data_);
    const bool goblin = IsGoblin(data_);
    waveText_.SetShown(!boss);
    // Ranks count from 0 and the texts from 1, which leaves 0 for no boss: rank 1 gives 2, the
    // world boss's text.
    bossWaveTexts_.ShowOnly(boss ? static_cast<int>(RankOfBoss(data_)) + 1 : 0);
    enemyBar_.holder.SetShown(!boss && !goblin);
    bossBar_.holder.SetShown(boss);
    int kind = GoldGoblin;
    for (const HealthBar& bar : goblinBars_) {
        // `chooseGoblin` keeps its last value after the goblin is gone, so it counts only together
        // with `goblin`.
        bar.holder.SetShown(goblin && kind == data_.chooseGoblin);
        ++kind;
    }
}

/// A boss's factor is that of the last boss that struck.
void BattleDisplay::ShowEnemyHit() const {
    const LargeNumber raw = PlainEnemyHit(data_) * (IsBoss(data_) ? data_.bossDamageMults : 1);
    // Defence takes off its full amount but leaves at least 1: a hit of 120 shows 70 against a
    // defence of 50, and 1 against 200.
    enemyDamageText_.SetText(Notate(std::max<LargeNumber>(raw - data_.totalDef, 1)));
}

void BattleDisplay::ShowBattleSpeed(std::string_view label, bool showsHealth) const {
    battleSpeedText_.SetText(label);
    // A separate object from the bars' holders, so hiding it at high speed leaves the choice of
    // `ShowEnemyKind` alone.
    enemyHealthBarShow_.SetShown(showsHealth);
}

void BattleDisplay::FillAttackBar() const {
    attackBarFill_.SetFill(Methods::Fill(data_.enemyAttackSpeedCount, data_.enemyAttackSpeed));
}

} // namespace evermarch
