/*
 * Works out the hero's totals from the record once a frame and writes them into the header. Two of
 * them also go back into the record.
 */
#include "game/Hud.h"

#include "core/HeroTotals.h"
#include "core/Methods.h"

namespace evermarch {

using Methods::Notate;

void Hud::Run(LargeNumber gemBoost) {
    // Both are stored first, because the texts below read them from the record.
    data_.totalDef = TotalDefence(data_);
    data_.coinRewardAnzeige = CoinsPerKill(data_);

    // A negative amount shows as 0. The divisor is at least 1 from start-up on, through
    // Controller::ResumeAtFirstEnemy.
    coinsText_.SetText(Notate(std::max<LargeNumber>(data_.coins / data_.coinDivisonFaktor, 0)));
    diamondsText_.SetText(data_.diamonds.ToText());
    coinsRewardText_.SetText("+",
                             Notate(data_.coinRewardAnzeige / data_.coinDivisonFaktorStageReward));
    expRewardText_.SetText("+", Notate(ExpPerKill(data_)));
    damagePerSecondText_.SetText(Notate(DamagePerSecond(data_, gemBoost)));
    defenceText_.SetText(Notate(data_.totalDef));
    healText_.SetText(Notate(HealPerSecond(data_, gemBoost)));
}

} // namespace evermarch
