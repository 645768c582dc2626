#pragma once

#include "core/Data.h"
#include "core/EasedBar.h"
#include "core/Prices.h"
#include "platform/Platform.h"

namespace evermarch {

/// The one quest that the player has: its progress, its reward, its skip and the roll of the next.
/// Progress comes in through `FeedQuest`.
class QuestManager {
public:
    QuestManager(Data& data, Platform& platform);

    void QuestManagerRun();

    /// Pays what the last frame computed, and rolls the next quest.
    void ClaimQuestReward();
    /// Asks whether to skip the quest for diamonds.
    void AreYouSureFinishQuest();
    void FinishQuest();

private:
    void ShowSkipOffer();
    void RunQuest(QuestKind kind);
    void ShowCompletion();
    void RollNextQuest();
    Text CoinRewardText() const;

    Data& data_;
    const FrameTime& time_;
    Random& random_;
    DiamondTill till_;

    LargeNumber materialReward_;
    LargeNumber showRewardTime_;

    SceneScope objects_;
    SceneObject questButton_ = objects_("QuestButton");
    SceneObject questButtonLocked_ = objects_("QuestButtonLocked");
    SceneObject backButtonBackground_ = objects_("BackButtonBackground");
    SceneObject questNameText_ = objects_("questNameText");
    SceneGroup questImages_ = objects_.Family(allQuestKinds.size(), "questImage");
    SceneObject questRewardText_ = objects_("questRewardText");
    SceneObject materialRewardText_ = objects_("materialRewardText");
    EasedBar questBar_{objects_, "questBarFill"};
    SceneObject questBarCurrentText_ = objects_("questBarCurrentText");
    SceneObject questBarNextText_ = objects_("questBarNextText");
    SceneObject questBarMinutes_ = objects_("questBarMinutes");
    SceneObject claimButtonWait_ = objects_("claimButtonWait");
    SceneGroup completionMarks_ = objects_.Group({"haveReward", "currentQuestCompleted"});

    SceneObject showFinishQuest_ = objects_("showFinishQuest");
    SceneObject finishQuestText_ = objects_("finishQuestText");
    SceneGroup finishQuestToBuy_ = objects_.Group({"finishQuestToBuy", "finishQuestToBuy2"});
    SceneObject areYouSureQuestScreen_ = objects_("AreYouSureQuestScreen");

    SceneObject showReward_ = objects_("showReward");
    SceneObject coinRewardText_ = objects_("coinRewardText");
    SceneObject materialShowRewardText_ = objects_("materialShowRewardText");

    SceneObject questScreen_ = objects_.Of("Navigation")("QuestScreen");
    SceneObject notEnoughDiamondsScreen_ = objects_.Of("Navigation")("NotEnoughDiamondsScreen");
};

} // namespace evermarch
