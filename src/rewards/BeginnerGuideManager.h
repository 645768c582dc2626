#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// Leads a new player through the game, one step at a time, and pays diamonds for each.
/// Steps are marked as done through `LatchGoal`, in any order.
class BeginnerGuideManager {
public:
    BeginnerGuideManager(Data& data, Platform& platform);

    void RunGuideManager();

    void ClaimFinishedGuide();
    /// Folds the step's text away, or out again.
    void OpenCloseGuide() { showGuideStatus_ = !showGuideStatus_; }

private:
    bool IsCurrentStepDone() const;
    void ShowStep();

    Data& data_;
    const FrameTime& time_;

    /// Open at each launch, so that a new player reads what to do without looking for it.
    bool showGuideStatus_ = true;

    SceneScope objects_;
    SceneObject beginnerGuide_ = objects_.Shown("BeginnerGuide");
    SceneObject showGuideText_ = objects_("ShowGuideText");
    SceneObject currentGuideText_ = objects_("currentGuideText");
    SceneGroup guideFinished_ = objects_.Group({"GuideFinished", "GuideFinished2"});
    SceneObject currentRewardText_ = objects_("currentRewardText");
    SceneObject showGuideReward_ = objects_("ShowGuideReward");
    SceneObject currentReward2Text_ = objects_("currentReward2Text");
};

} // namespace evermarch
