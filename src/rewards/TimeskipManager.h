#pragma once

#include "core/Data.h"
#include "core/Prices.h"
#include "platform/Platform.h"

namespace evermarch {

class BattleManager;

/// Sells the kills of some hours for diamonds, and pays them at once.
class TimeskipManager {
public:
    static constexpr std::array skipHours{1, 2, 4, 8};

    TimeskipManager(Data& data, Platform& platform, BattleManager& battle);

    /// Works out what the chosen skip pays now. The soul harvester has done so for the souls.
    void TimeskipManagerRun();

    /// Chooses a skip, from 1, which fixes its kills, and asks for confirmation.
    void Timeskip(int number);
    void BackToPopUp();
    void ClaimTimeskip();

private:
    void ShowOffer();
    /// Which of the four skips the diamonds cover, so that the choice does not look payable.
    void ShowAffordableSkips();
    void PayReward();
    void RestartFight();
    Text CoinsText() const;
    bool HasHarvester() const { return data_.buildings[Building::Seelenernter].IsBought(); }

    Data& data_;
    const FrameTime& time_;
    BattleManager& battle_;
    DiamondTill till_;

    LargeNumber showRewardScreenTime_;

    SceneScope objects_;
    SceneObject timeskipScreen_ = objects_("TimeskipScreen");
    SceneObject affordable_ = objects_("ToTimeskip");
    SceneGroup affordableSkips_ =
        objects_.Family(static_cast<int>(skipHours.size()), "skip", "Affordable");
    SceneGroup soulLines_ = objects_.Group({"SoulsActiveReward", "SoulsToGet"});
    SceneObject headlineText_ = objects_("timeskipHeadlineText");
    SceneObject killedText_ = objects_("timeskipKilledText");
    SceneObject coinsText_ = objects_("timeskipCoinsText");
    SceneObject expText_ = objects_("timeskipExpText");
    SceneObject soulsText_ = objects_("timeskipSoulsText");
    SceneObject priceText_ = objects_("timeskipDiamantText");

    SceneObject rewardScreen_ = objects_("RewardScreen");
    SceneObject earnedGoldText_ = objects_("earnedGoldText");
    SceneObject earnedExpText_ = objects_("earnedExpText");
    SceneObject earnedSoulsText_ = objects_("earnedSoulsText");

    SceneObject choicePopUp_ = objects_.Of("Navigation")("TimeskipPopUpScreen");
    SceneObject menuScreen_ = objects_.Of("Navigation")("MenuScreen");
    SceneObject playerDeathScreen_ = objects_.Of("Navigation")("PlayerDeathScreen");
};

} // namespace evermarch
