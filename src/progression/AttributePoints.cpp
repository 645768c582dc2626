/*
 * Turns full item sets into attribute points and then writes the labels for the sources and the
 * balance. Run pays before it shows the balance, so those labels read the data as the payout left
 * it.
 */
#include "progression/AttributePoints.h"

#include "core/Counting.h"
#include "core/Feeds.h"

namespace evermarch {
namespace {

/// How often the items of one tier must reach a fifth level to earn a point.
constexpr int itemSetSize = 4;

} // namespace

void AttributePoints::Run() {
    totalApItemPointsText_.SetText(data_.ApItemTotalPoints); // Without this frame's payments.
    PayItemSets();
    ShowSources();
    ShowBalance();
}

void AttributePoints::PayItemSets() {
    for (int& count : data_.ApItemLevelCountSet) {
        // A count of 4 or more earns one point and restarts at 0; a surplus is not carried over,
        // so 5 also pays once.
        if (count >= itemSetSize) {
            count = 0;
            GrantAttributePoints(data_);
            Raise(data_.ApItemTotalPoints);
        }
    }
}

void AttributePoints::ShowSources() {
    // A power below 1 counts as nothing earned; 3 rebirths at a power of 2 show 6.
    const LargeNumber fromRebirths =
        data_.currentAPPower >= 1 ? data_.rebirthCount * data_.currentAPPower : LargeNumber();
    totalApStagePointsText_.SetText(data_.ApStageTotalPoints);
    totalRelicPointsText_.SetText(data_.relics[Relic::SkillPoint].level);
    totalRebirthPointsText_.SetText(fromRebirths.ToText());
    totalHeroPointsText_.SetText(data_.totalHeroPoints);

    // Widened first so that the subtraction runs in 64 bits; a target of 50 with 20 stages counted
    // leaves 30.
    const std::int64_t stagesLeft = std::int64_t{data_.currentApStagePower} - data_.ApStageCount;
    nextStagePointsText_.SetText("Next AP in ", stagesLeft, " new stages!");
    showNextApStageText_.SetShown(data_.currentApStagePower != 0);
}

void AttributePoints::ShowBalance() {
    currentSkillPointsText_.SetText(data_.skillPoints.ToText());
    totalSkillPointsText_.SetText("/", data_.skillPointsTotal.ToText());
    haveSkill_.SetShown(data_.skillPoints > 0);
}

} // namespace evermarch
