#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// What nearly every price, gain and enemy follows: a base that grows with each level.
inline LargeNumber LevelCurve(LargeNumber base, LargeNumber growth, int level) {
    return base * Pow(growth, level);
}

/// The price of the upgrade's next level.
inline LargeNumber PriceOf(const Upgrade& upgrade) {
    return LevelCurve(upgrade.baseCosts, upgrade.baseCostsMults, upgrade.level);
}

inline bool CanAfford(LargeNumber balance, LargeNumber price) {
    return balance >= price;
}

/// The castle's levelled upgrades ask for a hundredth more than they take.
inline bool CanAffordWithMargin(LargeNumber balance, LargeNumber price) {
    return balance >= price + 0.01;
}

/// Takes diamonds, or tells the player that there are too few.
class DiamondTill {
public:
    DiamondTill(Data& data, Scene& scene);

    [[nodiscard]] bool Pay(LargeNumber price) const;

private:
    Data& data_;
    SceneObject notEnoughDiamondsScreen_;
};

} // namespace evermarch
