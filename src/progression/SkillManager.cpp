/*
 * Spends skill points on four skill levels, by hand or automatically, and turns each skill's power
 * into the boost kept in `data_`. Both ways go through `BuySkill`, which checks points and spread
 * itself. In each frame the automatic buying runs before the reset offer and the skill rows, so
 * price, texts and boosts already count the levels just bought. A reset charges the price that the
 * last run step stored.
 */
#include "progression/SkillManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Prices.h"
#include "core/Timers.h"
#include "progression/GainText.h"

#include <algorithm>

namespace evermarch {
namespace {

constexpr int autoSkillStage = 800;
/// No skill is raised further above the lowest than this.
constexpr int widestSpread = 5;
constexpr int tenthLevelFactor = 5;
constexpr double startPower = 0.1;
/// The gems that a reset costs for each level, and once more.
constexpr int resetPriceStep = 1000;
constexpr int firstSkillGoal = 4;

constexpr PerStat<std::string_view> blockedMarkers{
    {"strengthSkillBlocked", "armorSkillBlocked", "lpSkillBlocked", "regSkillBlocked"}};

// True at levels 9, 19, 29 and so on, when the next purchase reaches a multiple of ten.
bool IsBeforeTenthLevel(const Skill& skill) {
    return skill.level % 10 == 9;
}

/// The fraction of itself by which the next level raises the power.
LargeNumber PowerToGet(const Skill& skill) {
    return IsBeforeTenthLevel(skill) ? tenthLevelFactor * skill.basePower : skill.basePower;
}

} // namespace

SkillManager::Row::Row(const SceneScope& objects, HeroStat stat)
    : toBuy(objects(skillWords[stat], "SkillToBuy")),
      toBuy10(objects(skillWords[stat], "SkillToBuy10")), blocked(objects(blockedMarkers[stat])),
      powerText(objects(skillWords[stat], "SkillPowerText")),
      powerToGetText(objects(skillWords[stat], "SkillPowerToGetText")),
      levelText(objects(skillWords[stat], "SkillLevelText")) {}

// `points_` and `rows_` are both built from `objects_`, so `objects_` must stay declared before
// them.
SkillManager::SkillManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "SkillManager"),
      rows_(MakeForEach<HeroStat>([this](HeroStat stat) { return Row(objects_, stat); })) {
    lockedAutoSkill_.SetText(autoSkillStage);
}

void SkillManager::SkillManagerRun() {
    ShowAutoSkillSwitch();
    RunAutoSkill();
    points_.Run();
    upgradeBlockedText_.SetShown(RunPopupTimer(data_.showUpgradeBlockedText, time_));
    activeButton_.SetShown(skillScreen_.IsShown());
    RunResetOffer();
    for (const HeroStat stat : allHeroStats) {
        RunSkill(stat);
    }
}

void SkillManager::BuySkill(HeroStat stat) {
    if (!HasPoints()) {
        return;
    }
    // This sets the timer that `SkillManagerRun` counts down to show the notice. No points are
    // spent.
    if (IsBlocked(stat)) {
        data_.showUpgradeBlockedText = popupSeconds;
        return;
    }
    Skill& skill = data_.skills[stat];
    // The gain compounds: power 0.1 with a base of 0.02 becomes 0.102, or 0.11 when a tenth level
    // is next. This must come before the level is raised, because `PowerToGet` reads the level
    // still held.
    skill.power += skill.power * PowerToGet(skill);
    LatchGoal(data_, firstSkillGoal);
    FeedQuest(data_, QuestKind::Attribute);
    Raise(skill.level);
    data_.skillPoints -= data_.skillPointsCost;
}

void SkillManager::SkillReset() {
    if (!CanAfford(data_.gems, data_.skillPointsResetCost)) {
        return;
    }
    // The balance is set to the total instead of adding up what each skill cost. Automatic buying
    // is switched off as well, or the next frame would start spending the points again.
    data_.skillPoints = data_.skillPointsTotal;
    data_.autoSkillOnOff = 0;
    for (Skill& skill : data_.skills) {
        skill.level = 0;
        skill.power = startPower;
        skill.basePower = data_.skillPointsBasePower;
    }
    data_.gems -= data_.skillPointsResetCost;
}

void SkillManager::SwitchAutoSkill() {
    data_.autoSkillOnOff = data_.autoSkillOnOff == 0 ? 1 : 0;
}

std::int64_t SkillManager::Lead(HeroStat stat) const {
    const int lowest = std::ranges::min_element(data_.skills, {}, &Skill::level)->level;
    // Widened before the subtraction, so the difference cannot overflow an int.
    return std::int64_t{data_.skills[stat].level} - lowest;
}

bool SkillManager::IsBlocked(HeroStat stat) const {
    // With the lowest skill at 3, one at 7 may still rise to 8, but at 8 it has to wait.
    return Lead(stat) >= widestSpread;
}

bool SkillManager::HasPoints() const {
    return CanAfford(data_.skillPoints, data_.skillPointsCost);
}

void SkillManager::ShowAutoSkillSwitch() {
    const bool unlocked = data_.stageMaxLeader >= autoSkillStage;
    autoSkillButton_.SetShown(unlocked);
    lockedAutoSkill_.SetShown(!unlocked);
    autoSkillButtonOn_.SetShown(data_.autoSkillOnOff == 1);
    autoSkillButtonOff_.SetShown(data_.autoSkillOnOff != 1);
}

/// Raises each skill that is among the lowest when its turn comes.
void SkillManager::RunAutoSkill() {
    if (data_.autoSkillOnOff != 1 || data_.skillPoints < 1) {
        return;
    }
    for (const HeroStat stat : allHeroStats) {
        // The lowest level is looked up again for each skill, so earlier purchases in this pass
        // count. Levels 4, 3, 4, 4 become 4, 4, 5, 5 if the points last. No skill gains more than
        // one level a frame, and a lead of 0 is never blocked, so this cannot raise the blocked
        // notice.
        if (Lead(stat) == 0) {
            BuySkill(stat);
        }
    }
}

void SkillManager::RunResetOffer() {
    std::int64_t levels = 0;
    for (const Skill& skill : data_.skills) {
        levels += skill.level;
    }
    LargeNumber& price = data_.skillPointsResetCost;
    // A stored price under 1000, such as 0, first becomes 1000. From the next frame the levels
    // count: 12 levels in all cost 13000, and none cost 1000.
    price = price < resetPriceStep ? resetPriceStep : resetPriceStep * (levels + 1);
    skillResetButtonText_.SetText("-", Methods::Notate(price));
    toResetBackground_.SetShown(CanAfford(data_.gems, price));
}

void SkillManager::RunSkill(HeroStat stat) {
    Skill& skill = data_.skills[stat];
    const Row& row = rows_[stat];
    const bool hasPoints = HasPoints();
    row.blocked.SetShown(hasPoints && IsBlocked(stat));
    row.toBuy10.SetShown(hasPoints && IsBeforeTenthLevel(skill));
    row.toBuy.SetShown(hasPoints && !IsBeforeTenthLevel(skill));

    row.powerText.SetText(GainText(skill.power));
    row.powerToGetText.SetText(PlainGainText(PowerToGet(skill)));
    row.levelText.SetText(skill.level);
    skill.boost = 1 + skill.power;
}

} // namespace evermarch
