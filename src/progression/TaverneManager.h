#pragma once

#include "core/Data.h"
#include "platform/Platform.h"
#include "progression/MinionDisplay.h"

namespace evermarch {

/// The tavern's four minions, counted from 1. One who is sent on a quest hunts for as long as the
/// player likes, and hands over what he has earned when the quest is ended.
class TaverneManager {
public:
    TaverneManager(Data& data, Platform& platform);

    void TaverneManagerRun();

    /// Only the scene keeps a minion who is not bought from being sent.
    void SendMinionOnQuest(int number);
    /// Pays what the last `TaverneManagerRun` priced.
    void EndMinionQuest(int number);
    void BuyMinion(int number);
    /// Opens "Minion1", "Minion1QuestReward" or "TaverneInfo". Any other location closes them all.
    void NavigateTaverne(std::string_view location);

private:
    void MinionRun(int number);
    bool RunLevelUpPopup(int number);
    void PriceQuest(Minion& minion, double paceGrowth) const;
    void PayQuest(Minion& minion);
    bool HarvestsSouls() const { return data_.buildings[Building::Seelenernter].IsBought(); }

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    std::array<MinionDisplay, minionCount> displays_;
    SceneGroup levelUpPopups_ = objects_.Family(minionCount, "minion", "LevelUp");
    SceneGroup screens_ = objects_.Family(minionCount, "Minion", "Screen");
    SceneGroup rewardScreens_ = objects_.Family(minionCount, "Minion", "QuestRewardScreen");
    SceneGroup selectedMarks_ = objects_.Family(minionCount, "Minion", "Selected");
    /// The plain frame (Rahmen) of a minion who is not selected.
    SceneGroup frames_ = objects_.Family(minionCount, "Minion", "Rahmen");
    SceneObject infoScreen_ = objects_("TaverneInfoScreen");
};

} // namespace evermarch
