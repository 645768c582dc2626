#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// The seven-day calendar, which pays diamonds once a day, and the count of the days played.
/// Any other date is a new day, and a missed day never breaks the cycle.
class DailyRewardManager {
public:
    DailyRewardManager(Data& data, Platform& platform);

    void DailyRewardManagerRun();

    /// Acts only for the day, from 1, that the cycle has come to.
    void ClaimDailyReward(int day);
    /// Makes the next frame a new day. It is for trying the calendar out, and has no button.
    void DayTest();

private:
    void FollowClock();
    void ShowCalendar();
    bool CanClaim() const;
    void AdvanceCycle(int day);

    Data& data_;
    const FrameTime& time_;
    const Clock& clock_;

    SceneScope objects_;
    SceneGroup dayActive_ = objects_.Family(dailyRewardDays, "Day", "Active");
    /// Hacken: tick.
    SceneGroup claimedHacken_ = objects_.Family(dailyRewardDays, "ClaimedHacken");
    SceneGroup claimMarks_ =
        objects_.Group({"ClaimButton", "HaveDailyReward", "HaveDailyRewardMenu"});
    SceneObject showDailyReward_ = objects_("ShowDailyReward");
    SceneObject dailyRewardText_ = objects_("dailyRewardText");

    SceneGroup closedByClaim_ =
        objects_.Of("Navigation").Group({"DailyRewardScreen", "MenuScreen"});
};

} // namespace evermarch
