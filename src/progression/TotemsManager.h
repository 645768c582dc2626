#pragma once

#include "progression/CastleOffer.h"

namespace evermarch {

/// The four hero totems, one for each of the hero's values. Soul stones buy their levels, and
/// each level gains more than the one before.
class TotemsManager {
public:
    TotemsManager(Data& data, Scene& scene);

    void TotemsManagerRun();

    /// Buys one level, at the price of the last run step.
    void BuyTotemUpgrade(HeroStat stat);

private:
    struct Panel {
        CastleOffer offer;
        SceneObject powerText;
    };

    Panel MakePanel(HeroStat stat);

    Data& data_;

    SceneScope objects_;
    PerStat<Panel> panels_;
    SceneObject soulStonesText_ = objects_("soulStonesText");
};

} // namespace evermarch
