/*
 * Runs the reward calendar from three saved values: the day the cycle has come to, the ticks, and
 * the date of the last claim. Each frame FollowClock updates the current date first, because
 * CanClaim compares the last claim with that and not with the clock. A claim pays, notes its date
 * and lets AdvanceCycle move the cycle on.
 */
#include "rewards/DailyRewardManager.h"

#include "core/Feeds.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

// Entry 0 is day 1, so day 7 pays 10.
constexpr std::array<int, dailyRewardDays> diamondsOfDay{1, 2, 3, 4, 5, 6, 10};
constexpr int dailyRewardGoal = 10;

} // namespace

DailyRewardManager::DailyRewardManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), clock_(platform.clock),
      objects_(platform.scene, "DailyRewardManager") {}

void DailyRewardManager::DailyRewardManagerRun() {
    FollowClock();
    showDailyReward_.SetShown(RunPopupTimer(data_.dailyRewardTime, time_));
    dailyRewardText_.SetText("+ ", data_.dailyRewardEarned.ToText());
    ShowCalendar();
}

void DailyRewardManager::FollowClock() {
    const DateTime now = clock_.Now().local;
    if (now.Date() != data_.currentDailyTime.Date()) {
        FeedAchievement(data_, AchievementKind::DaysPlayed);
    }
    data_.currentDailyTime = now;
}

void DailyRewardManager::ShowCalendar() {
    // A saved count that is not a day of the calendar leaves the marks as they are.
    if (dayActive_.Has(data_.dailyRewardDayCount)) {
        dayActive_.ShowOnly(data_.dailyRewardDayCount);
    }
    for (int day = 1; day <= dailyRewardDays; ++day) {
        claimedHacken_.Number(day).SetShown(data_.dayRewardClaimed.at(day - 1) == 1);
    }
    claimMarks_.SetShown(CanClaim());
}

bool DailyRewardManager::CanClaim() const {
    return data_.claimedRewardTime.Date() != data_.currentDailyTime.Date();
}

void DailyRewardManager::ClaimDailyReward(int day) {
    if (!CanClaim() || data_.dailyRewardDayCount != day) {
        return;
    }
    FeedQuest(data_, QuestKind::DailyReward);
    LatchGoal(data_, dailyRewardGoal);
    data_.dailyRewardEarned = diamondsOfDay.at(day - 1);
    data_.diamonds += data_.dailyRewardEarned;
    data_.dailyRewardTime = popupSeconds;
    data_.claimedRewardTime = clock_.Now().local;
    AdvanceCycle(day);

    closedByClaim_.Hide();
    claimMarks_.Hide();
    claimedHacken_.Number(day).Show();
}

/// The last day's tick stands alone until the first day of the next cycle is claimed.
void DailyRewardManager::AdvanceCycle(int day) {
    if (day == 1) {
        data_.dayRewardClaimed.back() = 0;
    } else if (day == dailyRewardDays) {
        // Must come before the tick below is set, or it would wipe that one too.
        data_.dayRewardClaimed = {};
    }
    data_.dayRewardClaimed.at(day - 1) = 1;
    // Day 3 leads to 4, and day 7 wraps round to 1.
    data_.dailyRewardDayCount = day % dailyRewardDays + 1;
}

void DailyRewardManager::DayTest() {
    data_.currentDailyTime = data_.currentDailyTime.AddDays(1);
    // The claim gets tomorrow's date. Once FollowClock has put the current date back to today, the
    // two differ and CanClaim allows a claim.
    data_.claimedRewardTime = data_.currentDailyTime;
}

} // namespace evermarch
