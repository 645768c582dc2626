#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// The five trainings. Four of them, one for each hero stat, train in periods that the player
/// starts. The fifth raises the kill rewards, and trains only while all four periods run.
class TrainingManager {
public:
    /// The trainings that have a period of their own.
    static constexpr int periodCount = 4;

    TrainingManager(Data& data, Platform& platform);

    void TrainingRun();

    /// The numbers count from 1. A period that runs is never extended.
    void StartTraining(int number);
    void TrainingLevelUp(int number);

private:
    struct Row {
        Row(const SceneScope& objects, int number);

        SceneObject barFill;
        SceneObject levelText;
        SceneObject totalBoostText;
        SceneObject haveLevelUp;
    };

    struct Period {
        Period(const SceneScope& objects, int number);

        SceneObject active;
        SceneObject haveAdToWatch;
        SceneObject trainingTimeText;
    };

    bool AllPeriodsRun() const;
    /// These tell whether the training gathers time in this frame.
    bool RunPeriod(int index);
    bool RunJointPeriod();
    void Train(Training& training, const Row& row, bool gathersTime);

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    std::array<Row, trainingCount> rows_;
    std::array<Period, periodCount> periods_;
    SceneObject boostHaveAdToWatch_ = objects_("BoostHaveAdToWatch");
    SceneObject boostHaveLevelUp_ = objects_("BoostHaveLevelUp");
    SceneObject boost5HaveAdToWatch_ = objects_("Boost5HaveAdToWatch");
};

} // namespace evermarch
