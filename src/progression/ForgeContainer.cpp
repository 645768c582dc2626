/*
 * Runs one container that burns a poured-in currency over time and builds up a reward to collect.
 * The ForgeKind selects the forge, the input and the output inside Data through member pointers,
 * so the same code serves different kinds. RunUpkeep prepares the filled flag, the free room and
 * the upgrade prices; RunContainer, Pour and the purchases rely on those values.
 */
#include "progression/ForgeContainer.h"

#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Timers.h"

#include <algorithm>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr double baseRateGain = 0.01;
/// With no more than this left, the container is empty.
constexpr double dregs = 0.1;

} // namespace

// Both offers bind to forge_ and input_, so those references must be declared before the offers.
ForgeContainer::ForgeContainer(const ForgeKind& kind, Data& data, const FrameTime& time,
                               const SceneScope& objects)
    : kind_(kind), data_(data), forge_(data.*kind.forge), input_(data.*kind.input), time_(time),
      capacityOffer_(data, forge_.containerUpgrade, input_, objects, kind.names.capacityWord,
                     kind.names.capacityBadge),
      rateOffer_(data, forge_.toGetUpgrade, input_, objects, kind.names.rateWord,
                 kind.names.rateBadge),
      emptyMarker_(objects(kind.names.emptyMarker)), reward_(objects(kind.names.reward)),
      rewardText_(objects(kind.names.rewardText)), buttonText_(objects(kind.names.buttonText)),
      bar_(objects(kind.names.bar)), barFill_(objects, Text(kind.names.barWord, "BarFill")),
      capacityText_(objects(kind.names.barWord, "MaxBarText")),
      fillText_(objects(kind.names.barWord, "MinBarText")),
      countdownText_(objects(kind.names.barWord, "CountdownText")) {}

void ForgeContainer::RunUpkeep() {
    // By the prices of the frame before.
    capacityOffer_.MarkAffordable();
    rateOffer_.MarkAffordable();

    forge_.filled = forge_.fill > 0;
    emptyMarker_.SetShown(!forge_.filled);
    RunRewardPopup();
    // The free room that Pour starts from; Pour then overwrites it with the amount it moved.
    forge_.fillDifference = forge_.capacity - forge_.fill;
    RepriceUpgrades();
}

void ForgeContainer::RunContainer(LargeNumber payout) {
    ShowFill();
    buttonText_.SetText("+", Notate(forge_.toGetButton));
    if (forge_.filled) {
        Work(payout);
    }
}

void ForgeContainer::Pour() {
    // The last frame's free room may be gone: a second press can come before the next frame.
    const LargeNumber room = std::min(forge_.fillDifference, forge_.capacity - forge_.fill);
    // The smaller of room and balance moves, and never less than 0. With a capacity of 100, a fill
    // of 70 and 50 in hand, 30 moves and 20 stays; a second press finds no room and moves nothing.
    forge_.fillDifference = std::max<LargeNumber>(std::min(room, input_), 0);
    LatchGoal(data_, kind_.pourGoal);
    forge_.fill += forge_.fillDifference;
    input_ -= forge_.fillDifference;
}

void ForgeContainer::Collect() {
    // Copied before the button's amount is cleared, because the achievement, the payout and the
    // popup all use it.
    forge_.rewardEarned = forge_.toGetButton;
    FeedAchievement(data_, kind_.achievement, forge_.rewardEarned);
    data_.*kind_.output += forge_.rewardEarned;
    forge_.toGetButton = 0;
    // Collecting nothing starts no popup, and the reward of 0 makes RunRewardPopup end one that is
    // still open.
    if (forge_.rewardEarned > 0) {
        forge_.rewardTime = popupSeconds;
    }
}

void ForgeContainer::BuyCapacityUpgrade() {
    if (capacityOffer_.Buy()) {
        // Grants the gain that was last displayed, then raises the next one: a base power of 10
        // with a step of 5 gives 10 now and 15 after repricing.
        forge_.capacity += capacityGain_;
        forge_.containerUpgrade.basePower += kind_.capacityStep;
    }
}

void ForgeContainer::BuyRateUpgrade() {
    if (rateOffer_.Buy()) {
        forge_.toGet += rateGain_;
    }
}

void ForgeContainer::RunRewardPopup() {
    if (forge_.rewardEarned <= 0) {
        forge_.rewardTime = 0;
    }
    reward_.SetShown(RunPopupTimer(forge_.rewardTime, time_));
    rewardText_.SetText("+ ", Notate(forge_.rewardEarned));
}

void ForgeContainer::RepriceUpgrades() {
    capacityGain_ = forge_.containerUpgrade.basePower;
    capacityOffer_.Reprice(Text("+", Notate(capacityGain_)));
    // A passive boost of 2 makes the gain 0.02.
    rateGain_ = baseRateGain * data_.pets.at(kind_.ratePet).passiveBoost;
    rateOffer_.Reprice(Text("+", Notate(rateGain_)));
}

void ForgeContainer::ShowFill() {
    // Work burns one unit per level and second, so a fill of 120 at level 4 lasts 30 seconds.
    const LargeNumber secondsLeft = forge_.fill / forge_.toGetUpgrade.level;
    countdownText_.SetText(Methods::FormatDuration(secondsLeft.ToFloat()));
    bar_.Show();
    barFill_.Set(forge_.fill, forge_.capacity);
    capacityText_.SetText(Notate(forge_.capacity));
    fillText_.SetText(Notate(forge_.fill));
}

void ForgeContainer::Work(LargeNumber payout) {
    const LargeNumber seconds = time_.deltaTime;
    forge_.fill -= seconds * forge_.toGetUpgrade.level;
    forge_.timer += seconds;
    // Pays at most one payout per call, into the amount that waits for Collect.
    if (forge_.timer >= 1) {
        forge_.toGetButton += payout;
        forge_.timer = 0;
    }
    // Also catches a long frame that burned more than was left, so the fill does not stay
    // negative.
    if (forge_.fill <= dregs) {
        forge_.fill = 0;
        forge_.filled = false;
    }
}

} // namespace evermarch
