#pragma once

#include "core/Data.h"
#include "core/Prices.h"
#include "platform/Platform.h"

namespace evermarch {

class UpgradesManager;

/// The smith, who buys the four stat upgrades for the player, each on a timer of its own.
class AutomatorManager {
public:
    AutomatorManager(Data& data, Platform& platform, UpgradesManager& upgrades);

    void RunAutoUpgrades();

    void SwitchAuto(EquipmentSlot slot);
    /// Buys one smith level, at the period and price of the last `RunAutoUpgrades`.
    void BuyAutoUpgrade(EquipmentSlot slot);
    /// Halves every period for good, for diamonds.
    void BuyDiamantAutoUpgrade();

private:
    struct Line {
        Line(const SceneScope& objects, EquipmentSlot slot);

        LargeNumber cost;
        /// Seconds between purchases.
        LargeNumber period;

        SceneObject switchOn;
        SceneObject switchOff;
        SceneGroup affordableMarkers;
        SceneObject offerText;
        SceneObject levelText;
        SceneObject bar;
        SceneObject barFill;
        SceneObject barText;
    };

    LargeNumber ShortestPeriod() const;
    bool IsAtMaximum(const Line& line) const { return line.period <= ShortestPeriod(); }
    bool CanBuyLevel(const Line& line) const;

    void ShowBalanceAndSpeedUp();
    void RunTimer(EquipmentSlot slot);
    void ShowLine(EquipmentSlot slot);
    void ComputeLine(EquipmentSlot slot);
    void BuyIfDue(EquipmentSlot slot);

    Data& data_;
    const FrameTime& time_;
    UpgradesManager& upgrades_;
    DiamondTill till_;

    SceneScope objects_;
    PerSlot<Line> lines_;
    SceneObject gemsText_ = objects_("gemsText");
    SceneObject doubleUpgradeSpeedText_ = objects_("doubleUpgradeSpeedText");
    SceneObject diamantAutoUpgradeToBuy_ = objects_("diamantAutoUpgradeToBuy");
    SceneObject diamantAutoUpgradeBought_ = objects_("diamantAutoUpgradeBought");
};

} // namespace evermarch
