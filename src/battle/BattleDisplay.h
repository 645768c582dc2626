/*
 * Holds the scene objects of the fight's bars and labels, looked up once at construction, and
 * offers `BattleManager` methods to update them. The members depend on their order: the scope
 * comes first, and the goblin bars and grouped labels are picked by position. What is shown comes
 * from the record, which is held by reference, and from the arguments.
 */
#pragma once

#include "battle/EnemyKinds.h"
#include "core/EasedBar.h"

namespace evermarch {

/// The bars and labels of the fight.
class BattleDisplay {
public:
    // `data` must outlive the display, which keeps only a reference to it.
    BattleDisplay(const Data& data, const SceneScope& objects);

    void ShowHeroPower(LargeNumber power) const;
    /// The label stays as it is while the hero is the weaker but in no danger.
    void ShowDifficulty(const Odds& odds, LargeNumber playerHealthMax, LargeNumber lastHit) const;
    // The one method here that is not const, since it sets the eased bars.
    void FillHealthBars(LargeNumber playerHealthMax);
    void LabelHealthBars(LargeNumber enemyHealthMax, LargeNumber playerHealthMax) const;
    /// The health bar and the wave label that go with this enemy.
    void ShowEnemyKind() const;
    // Shows the plain enemy's bar at once when the next enemy comes. The next `ShowEnemyKind`
    // hides it again for a boss or goblin.
    void ShowEnemyBar() const { enemyBar_.holder.Show(); }
    void ShowEnemyHit() const;
    void ShowBattleSpeed(std::string_view label, bool showsHealth) const;
    void FillAttackBar() const;

private:
    struct HealthBar {
        // The holder has a word of its own because the names do not always match: the holder of
        // `TreasureGoblin` goes with the fill and text of `goblin`.
        HealthBar(const SceneScope& objects, std::string_view holderWord, std::string_view word);

        SceneObject holder;
        EasedBar fill;
        SceneObject text;
    };

    const Data& data_;
    // Must stay above the objects below: members are initialised in the order of declaration, and
    // these are looked up through it.
    SceneScope objects_;

    HealthBar playerBar_{objects_, "Player", "player"};
    HealthBar enemyBar_{objects_, "Enemy", "enemy"};
    HealthBar bossBar_{objects_, "boss", "boss"};
    // In the order of the goblin kinds from `GoldGoblin` on, as `ShowEnemyKind` counts the kind up
    // along this array.
    std::array<HealthBar, goblinKindCount> goblinBars_{
        {{objects_, "TreasureGoblin", "goblin"},
         {objects_, "ExpGoblin", "expGoblin"},
         {objects_, "SoulGoblin", "soulGoblin"},
         {objects_, "MaterialGoblin", "materialGoblin"}}};
    SceneObject enemyHealthBarShow_ = objects_("EnemyHealthBarShow");
    SceneObject attackBarFill_ = objects_("enemyAttackSpeedBarFill");

    SceneObject waveText_ = objects_("waveText");
    /// In the order of `BossRank`.
    SceneGroup bossWaveTexts_ =
        objects_.Group({"bossWaveText", "worldBossWaveText", "finalBossWaveText"});
    SceneObject battleSpeedText_ = objects_("battleSpeedText");
    SceneObject heroPowerText_ = objects_("heroPowerText");
    SceneObject heroPowerSettingsText_ = objects_("heroPowerSettingsText");

    SceneGroup difficultyDisplay_ = objects_.Group({"difficultyIndicator", "difficultyDisplayON"});
    // In the order of `DifficultyLabel`, whose values select from it.
    SceneGroup difficultyLabels_ =
        objects_.Group({"easyShowText", "normalShowText", "difficultShowText"});
    SceneObject enemyDamageShow_ = objects_("enemyDamageShow");
    SceneObject enemyDamageText_ = objects_("enemyDamageText");
};

} // namespace evermarch
