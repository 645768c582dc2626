#pragma once

#include "core/EasedBar.h"
#include "platform/Platform.h"
#include "progression/CastleOffer.h"

namespace evermarch {

/// What sets one forge's container apart from the other's.
struct ForgeKind {
    Forge Data::*forge;
    /// What is poured in and pays for the upgrades, and what comes out.
    LargeNumber Data::*input;
    LargeNumber Data::*output;
    AchievementKind achievement;
    int pourGoal;
    /// How much more each capacity upgrade adds than the one before.
    int capacityStep;
    /// The place in the record of the pet that raises the gain of a rate upgrade.
    int ratePet;

    /// Its objects. The upgrades' names begin with their words; a badge may be left out.
    struct Names {
        std::string_view capacityWord;
        std::string_view capacityBadge{};
        std::string_view rateWord;
        std::string_view rateBadge{};
        std::string_view emptyMarker;
        std::string_view reward;
        std::string_view rewardText;
        std::string_view buttonText;
        std::string_view bar;
        /// Begins the names of the bar's fills and labels, and of the countdown.
        std::string_view barWord;
    } names;
};

/// A forge's container with its two upgrades. While it holds anything it drains, and each full
/// second of that makes a little of the next currency, which waits to be collected.
class ForgeContainer {
public:
    ForgeContainer(const ForgeKind& kind, Data& data, const FrameTime& time,
                   const SceneScope& objects);

    /// The first half of a frame: the markers, the collect popup, the free room and the prices.
    void RunUpkeep();
    /// The second half: shows the fill, then drains it. A second of work makes `payout`.
    void RunContainer(LargeNumber payout);

    void Pour();
    void Collect();
    void BuyCapacityUpgrade();
    void BuyRateUpgrade();

private:
    void RunRewardPopup();
    void RepriceUpgrades();
    void ShowFill();
    void Work(LargeNumber payout);

    const ForgeKind& kind_;
    Data& data_;
    Forge& forge_;
    LargeNumber& input_;
    const FrameTime& time_;
    /// What the next levels add, as of the last upkeep.
    LargeNumber capacityGain_;
    LargeNumber rateGain_;

    CastleOffer capacityOffer_;
    CastleOffer rateOffer_;
    SceneObject emptyMarker_;
    SceneObject reward_;
    SceneObject rewardText_;
    SceneObject buttonText_;
    SceneObject bar_;
    EasedBar barFill_;
    SceneObject capacityText_;
    SceneObject fillText_;
    SceneObject countdownText_;
};

} // namespace evermarch
