#pragma once

#include "core/Prices.h"
#include "progression/ForgeContainer.h"

namespace evermarch {

/// The soul forge (Seelenschmiede), which turns souls into soul stones.
class SeelenSchmiedeManager {
public:
    SeelenSchmiedeManager(Data& data, Platform& platform);

    void SeelenSchmiedeRun();

    void SeelenContainerFill() { container_.Pour(); }
    void GetSoulstones();
    void BuySeelenContainerUpgrade() { container_.BuyCapacityUpgrade(); }
    void BuySoulStoneToGetUpgrade() { container_.BuyRateUpgrade(); }
    /// Lets the container work for longer while the game is closed, for diamonds.
    void BuyOfflineTimeUpgrade();

private:
    /// The soul stones that a second of work makes.
    LargeNumber Payout() const;
    void WriteLabels();
    void RunOfflineUpgrade();
    void SoulContainerRun();

    Data& data_;
    DiamondTill till_;
    LargeNumber offlineTimeUpgradeCost_;

    SceneScope objects_;
    ForgeContainer container_;
    SceneObject diamondsText_ = objects_("seelenSchmiedeDiamondsText");
    SceneObject soulsText_ = objects_("soulsSeelenSchmiedeText");
    SceneObject soulStonesText_ = objects_("soulStonesSeelenSchmiedeText");
    SceneObject soulStoneToGetText_ = objects_("soulStoneToGetText");
    SceneObject offlineTimeUpgradeToBuy_ = objects_("offlineTimeUpgradeToBuy");
    SceneObject offlineTimeUpgradeText_ = objects_("offlineTimeUpgradeText");
    SceneObject offlineTimeLevelText_ = objects_("offlineTimeLevelText");
    SceneObject offlineTimeTotalText_ = objects_("offlineTimeTotalText");
};

} // namespace evermarch
