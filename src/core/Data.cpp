#include "core/Data.h"

#include "core/Fields.h"

namespace evermarch {

Data::Data() {
    FullReset();
}

void Data::FullReset() {
    // The market's head start is read first, because a new game clears the market as well.
    const LargeNumber startGems = startGemsTotal;
    const int smithLevel = currentSmithPower;
    const LargeNumber points = currentAPPower >= 1 ? rebirthCount * currentAPPower : LargeNumber();

    for (const Field& field : StoredFields()) {
        if (field.scope == ResetScope::Both || (field.scope == ResetScope::New && !rebirthReset)) {
            field.Set(*this, field.start);
        }
    }

    gems = startGems;
    for (SmithLine& line : smithLines) {
        line.level = smithLevel;
    }
    skillPoints = points;
    skillPointsTotal = points;
    bossEnemyHealth = bossEnemyHealthMax;
    if (rebirthReset) {
        // Each smith level that the market grants brings its villager, as a bought one would.
        einwohnerTotal = marketEinwohner + std::ssize(allSlots) * smithLevel;
    } else {
        claimedRewardTime = currentDailyTime.AddDays(1);
    }
}

void Data::PrestigeReset() {
    for (const Field& field : StoredFields()) {
        if (field.prestige) {
            field.Set(*this, *field.prestige);
        }
    }
}

} // namespace evermarch
