#pragma once

#include "progression/CastleOffer.h"

namespace evermarch {

/// The soul harvester (Seelenernter), which sets how many souls a kill is worth.
class SeelenernterManager {
public:
    SeelenernterManager(Data& data, Scene& scene);

    void SeelenernterRun();

    /// Raises the harvester's bonus, for souls.
    void BuySeelenernterUpgrade();
    /// Raises what each later level of that bonus adds, for soul stones.
    void BuySoulPerLevelUpgrade();

private:
    LargeNumber SoulsPerKillAt(int stage) const;
    void WriteLabels();

    Data& data_;

    SceneScope objects_;
    CastleOffer bonusOffer_;
    CastleOffer perLevelOffer_;
    SceneGroup soulsTexts_ = objects_.Group({"soulsText", "soulsSeelenernterText"});
    SceneObject currentSoulStoneText_ = objects_("currentSoulStoneText");
    SceneObject soulsPerKillText_ = objects_("soulsPerKillText");
    SceneObject soulsCurrentText_ = objects_("soulsCurrentText");
    SceneObject currentSoulPerLevelUpgradeText_ = objects_("currentSoulPerLevelUpgradeText");
};

} // namespace evermarch
