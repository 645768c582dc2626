/*
 * Writes the state of one minion into the tavern's scene objects and changes nothing about the
 * minion itself. The values are read through a kept reference, so each call shows them as they are
 * at that moment. Most switches come in opposite pairs, such as caption and break marks or idle
 * and busy, and are set from one condition so that they can not contradict each other.
 */
#include "progression/MinionDisplay.h"

#include "core/Methods.h"
#include "core/Prices.h"
#include "core/TimeUnits.h"

#include <algorithm>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int levelsPerRank = 5;
constexpr int rankCount = 4;

/// "12.50min", and from an hour on "1.25h".
Text ClockText(LargeNumber seconds) {
    // 750 seconds make 750 / 60 = 12.50min. Exactly one hour is no longer below the limit and
    // reads 1.00h.
    return seconds < secondsPerHour ? Text(Notate(seconds / secondsPerMinute), "min")
                                    : Text(Notate(seconds / secondsPerHour), "h");
}

} // namespace

MinionDisplay::Offer::Offer(const SceneScope& objects, int number)
    : haveToBuy(objects("HaveToBuy", number)), button(objects("ToBuyMinion", number, "Button")),
      affordable(objects("ToBuyMinion", number, "Background")),
      priceText(objects("buyMinion", number, "Text")),
      namePlate(objects("Minion", number, "LevelNameShow")) {}

MinionDisplay::MinionDisplay(const SceneScope& objects, int number, const Minion& minion)
    : objects_(objects), number_(number), minion_(minion) {
    // The first minion is not for sale, so his offer stays empty and the methods that use it must
    // check for that.
    if (number > 1) {
        offer_.emplace(objects, number);
    }
}

SceneGroup MinionDisplay::RankFrames(std::string_view copy) const {
    // The order is that of the ranks, as `ShowStanding` picks a frame by its number from 1 to 4.
    return SceneGroup({Upper(Text("Brown", copy)), Upper(Text("Silver", copy)),
                       Upper(Text("Gold", copy)), Upper(Text("Platin", copy))});
}

void MinionDisplay::ShowBreak(bool resting) const {
    rewardCaption_.SetShown(!resting);
    breakMarks_.SetShown(resting);
    breakTimeText_.SetText(Methods::FormatMinutesSeconds(minion_.breakTime));
}

void MinionDisplay::ShowStanding(bool available) const {
    // Levels below 5 have rank 1, level 12 has 1 + 12 / 5 = 3 by whole division, and from level 15
    // on the rank stays 4.
    const int rank = std::clamp(1 + minion_.level.ToInt() / levelsPerRank, 1, rankCount);
    for (const SceneGroup& frames : rankFrames_) {
        frames.ShowOnly(rank);
    }
    // The reward must carry the experience past the goal: 80 + 20 of 100 shows no mark, 80 + 21
    // does.
    levelUpMarks_.SetShown(minion_.exp + minion_.expReward > minion_.expNext);
    if (offer_) {
        offer_->namePlate.SetShown(available);
    }
    // A minion who is not available counts as not idle, so the busy mark is shown for him as well.
    const bool idle = available && !minion_.onQuest;
    idleMark_.SetShown(idle);
    busyMark_.SetShown(!idle);
}

void MinionDisplay::ShowOffer(LargeNumber gems) const {
    if (!offer_) {
        return;
    }
    const bool affordable = CanAfford(gems, minion_.toBuyCost);
    offer_->haveToBuy.SetShown(affordable && minion_.bought == 0);
    offer_->button.SetShown(!minion_.IsBought());
    offer_->affordable.SetShown(affordable);
    offer_->priceText.SetText(Notate(minion_.toBuyCost));
}

void MinionDisplay::ShowQuestButtons() const {
    if (minion_.onQuest) {
        ShowSent();
    } else if (minion_.breakTime != 0) {
        // In a break the send button is not touched and keeps the state it had, which after a
        // quest is hidden.
        rewardButton_.Show();
    } else {
        sendButton_.Show();
        rewardButton_.Hide();
    }
    image_.SetShown(!minion_.onQuest);
    onQuestImage_.SetShown(minion_.onQuest);
}

void MinionDisplay::ShowQuest(bool paysSouls) const {
    multiplierText_.SetText(Notate(minion_.questMultiplier), "x");
    clockTexts_.SetText(ClockText(minion_.currentTime));
    longestTimeText_.SetText(ClockText(minion_.longestTime));
    monsterPerMinuteText_.SetText(Notate(minion_.monsterPerMinute));
    monsterKilledText_.SetText(Notate(minion_.monsterKilled));
    totalMonsterKilledText_.SetText(Notate(minion_.totalMonsterKilled));
    totalQuestsText_.SetText(minion_.totalQuests.ToText());

    // Only the gold is divided before it is shown; the other rewards appear as they are stored.
    earnedGoldText_.SetText(Notate(minion_.coinReward / minion_.coinDivisonFaktor));
    earnedExpText_.SetText(Notate(minion_.expReward));
    earnedBaumaterialText_.SetText(Notate(minion_.baumaterialReward));
    earnedSoulsText_.SetText(Notate(minion_.soulReward));
    // The soul text is written in either case, and this only decides whether its line can be seen.
    soulsLine_.SetShown(paysSouls);
}

void MinionDisplay::ShowExperience() {
    levelTexts_.SetText(minion_.level.ToText());
    expCurrentText_.SetText(Notate(minion_.exp));
    expNextText_.SetText(Notate(minion_.expNext));
    expBar_.Set(minion_.exp, minion_.expNext);
}

void MinionDisplay::WriteLevelUp(std::string_view name) const {
    levelUpText_.SetText(name, " reached LvL:");
    currentLevelText_.SetText(minion_.level.ToText());
}

void MinionDisplay::ShowSent() const {
    sendButton_.Hide();
    rewardButton_.Show();
}

void MinionDisplay::HideBuyButton() const {
    if (offer_) {
        offer_->button.Hide();
    }
}

} // namespace evermarch
