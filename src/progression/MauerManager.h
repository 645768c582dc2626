#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// The wall (Mauer), which turns building material into a multiplier on the hero's four values.
class MauerManager {
public:
    MauerManager(Data& data, Scene& scene);

    void MauerRun();

    /// Buys one level, at the price of the last `MauerRun`.
    void BuyMauerUpgrade();

private:
    void ShowStage();
    void WriteLabels();

    Data& data_;
    LargeNumber mauerUpgradeCost_;
    /// The boost without its 1.
    LargeNumber showMauerBoost_;

    SceneScope objects_;
    SceneGroup affordableMarkers_ =
        objects_.Group({"toBuyMauerUpgrade", "haveUpgrade", "haveUpgrade2"});
    SceneGroup walls_;
    SceneGroup paths_;
    SceneGroup fires_;
    SceneObject currentMaterialText_ = objects_("currentMaterialText");
    SceneObject mauerTotalBoostText_ = objects_("mauerTotalBoostText");
    SceneObject mauerBaseBoostText_ = objects_("mauerBaseBoostText");
    SceneObject mauerUpgradeCostText_ = objects_("mauerUpgradeCostText");
    SceneObject mauerLevelText_ = objects_("mauerLevelText");
};

} // namespace evermarch
