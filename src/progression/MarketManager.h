#pragma once

#include "core/Prices.h"
#include "platform/Platform.h"
#include "progression/MarketLines.h"

namespace evermarch {

/// The market, where diamonds buy upgrades that outlast a rebirth, and shadow runes buy diamonds.
class MarketManager {
public:
    /// How many diamonds one exchange can be for.
    static constexpr std::array<int, 3> batches{1, 10, 100};

    MarketManager(Data& data, Platform& platform);

    void MarketRun();

    void BuyUpgrade(const MarketLine& line);
    /// Exchanges the batch of the last `MarketRun` for diamonds (Diamant).
    void GetDiamant();
    /// Chooses one of the `batches`, counted from 1.
    void Multiplier(int number);
    /// The market no longer calls attention to itself until the next start.
    void MarkSeen() { haveSeenUpgrade_ = true; }

private:
    /// The objects of one line.
    struct Stall {
        Stall(const SceneScope& objects, const MarketLine& sold);

        const MarketLine& line;
        SceneObject affordable;
        SceneObject valueText;
        SceneObject upgradeText;
    };

    void MarkAffordable();
    void WriteLines();
    void RunExchange();

    Data& data_;
    const FrameTime& time_;
    DiamondTill till_;
    bool haveSeenUpgrade_ = false;
    LargeNumber diamantCost_;
    LargeNumber diamantToGet_;
    LargeNumber showDiamondRewardScreenTime_;

    SceneScope objects_;
    std::array<Stall, marketLineCount> stalls_;
    SceneGroup noticeMarks_ = objects_.Group({"HaveMarketUpgrade", "HaveMarketUpgrade2"});
    SceneGroup batchMarks_ = objects_.Family(batches.size(), "multiplier");
    SceneObject toBuyDiamant_ = objects_("toBuyDiamant");
    SceneObject currentDiamondText_ = objects_("currentDiamondText");
    SceneObject currentShadowruneText_ = objects_("currentShadowruneText");
    SceneObject diamantCostText_ = objects_("diamantCostText");
    SceneGroup toGetTexts_ = objects_.Group({"diamantToGetText", "showDiamondRewardText"});
    SceneObject diamondRewardScreen_ = objects_("DiamondRewardScreen");
};

} // namespace evermarch
