#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// Opens the next stage when one is won, and keeps the records of the climb.
class StageManager {
public:
    StageManager(Data& data, Scene& scene);

    /// Advances last, so a new stage's texts and records follow in the next frame.
    void StageSystemRun();
    /// Skips a stage's last enemy without its reward.
    void NextStage();

private:
    void LatchMilestones();
    void KeepRecords();
    void GrantStagePoint();
    void Advance();
    void OpenNextStage();

    Data& data_;

    SceneScope objects_;
    SceneObject stageMaxLeaderText_ = objects_("stageMaxLeaderText");
    SceneObject stageText_ = objects_("stageText");
    SceneObject waveText_ = objects_("waveText");
    SceneObject nextStage_ = objects_("nextStage");
};

} // namespace evermarch
