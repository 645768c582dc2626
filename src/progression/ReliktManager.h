#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// The seven relics (Relikte), whose levels gems buy. One grants attribute points; each of the
/// others raises one multiplier.
class ReliktManager {
public:
    /// How many levels one press can buy.
    static constexpr std::array multiples{1, 10, 50};

    ReliktManager(Data& data, Platform& platform);

    void ReliktManagerRun();

    /// Buys the chosen number of levels, at the price of the last run step.
    void BuyUpgrade(Relic relic);
    /// Chooses one of the `multiples`, counted from 1.
    void RelicMultiplier(int choice);

private:
    struct Offer {
        Offer(const SceneScope& objects, std::string_view word);

        /// The price of all the levels that one press buys.
        LargeNumber multipleCost;

        SceneObject toBuy;
        SceneObject upgradeText;
        SceneObject powerText;
        SceneObject levelText;
    };

    void MarkMultiple();
    void MarkAffordable();
    void RunRelic(Relic relic);

    Data& data_;

    SceneScope objects_;
    EnumArray<Relic, Offer> offers_;
    SceneObject gemsText_ = objects_("gemsText");
    SceneObject activeButton_ = objects_("ActiveButton");
    SceneGroup multipleMarkers_ = objects_.Family(multiples.size(), "multiplier");
    SceneGroup haveUpgrade_ = objects_.Group({"haveUpgrade1", "haveUpgrade2"});
    SceneObject reliktScreen_ = objects_.Of("Navigation")("ReliktScreen");
};

} // namespace evermarch
