#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

class PrestigeManager;

/// The four stat upgrades that coins buy, and the big button that offers the cheapest of them.
class UpgradesManager {
public:
    UpgradesManager(Data& data, Platform& platform, PrestigeManager& prestige);

    /// There is nothing to prepare: start-up follows it with `RunUpgrades`.
    void StartUpgradeManager() {}
    /// Draws the prices and gains that the last `RunUpgrades` computed.
    void UpdateUpgradeUI();
    void RunUpgrades();

    /// Buys one level, at the price and gain of the last `RunUpgrades`.
    void BuyUpgrade(EquipmentSlot slot);

private:
    struct Line {
        Line(const SceneScope& objects, EquipmentSlot slot);

        LargeNumber cost;
        LargeNumber power;

        SceneObject smallButton;
        SceneObject bigButton;
        SceneObject toBuy;
        SceneObject highlight;
        /// Marks the slot that last held the big button.
        SceneObject nextMarker;
        SceneObject bigButtonLevelText;
        SceneObject upgradeText;
        SceneObject levelText;
    };

    void ShowOffers();
    void GiveBigButtonTo(EquipmentSlot holder);
    void WriteLabels();

    Data& data_;
    const FrameTime& time_;
    PrestigeManager& prestige_;

    SceneScope objects_;
    PerSlot<Line> lines_;
    SceneObject upgradeScreenButtonBig_ = objects_("UpgradeScreenButtonBig");
    SceneObject backButtonBackground_ = objects_("BackButtonBackground");
    SceneObject upgradesScreen_ = objects_.Of("Navigation")("UpgradesScreen");
};

} // namespace evermarch
