/*
 * Fills the trainings' timers while their periods run and turns their levels into boosts.
 * `StartTraining` opens a period, the run step counts it down and lets that training gather time,
 * and `TrainingLevelUp` collects a level from the timer. The last training has no countdown of its
 * own and depends on the other four.
 */
#include "progression/TrainingManager.h"

#include "core/Timers.h"
#include "progression/GainText.h"
#include "progression/LevelTimer.h"

#include <algorithm>
#include <span>

namespace evermarch {
namespace {

// Half an hour.
constexpr float periodSeconds = 1800;

} // namespace

TrainingManager::Row::Row(const SceneScope& objects, int number)
    : barFill(objects("boost", number, "BarFill")),
      levelText(objects("boost", number, "LevelText")),
      totalBoostText(objects("boost", number, "TotalBoostText")),
      haveLevelUp(objects("Boost", number, "HaveLevelUp2")) {}

TrainingManager::Period::Period(const SceneScope& objects, int number)
    : active(objects("Boost", number, "Active")),
      haveAdToWatch(objects("Boost", number, "HaveAdToWatch2")),
      trainingTimeText(objects("boost", number, "TrainingTimeText")) {}

TrainingManager::TrainingManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "TrainingManager"),
      rows_(MakeNumbered<trainingCount>([this](int number) { return Row(objects_, number); })),
      periods_(MakeNumbered<periodCount>([this](int number) { return Period(objects_, number); })) {
}

void TrainingManager::TrainingRun() {
    // Both notices are set before the loop, so they show the periods and timers as the last frame
    // left them.
    boostHaveAdToWatch_.SetShown(!AllPeriodsRun());
    boostHaveLevelUp_.SetShown(std::ranges::any_of(data_.trainings, IsFull, &Training::timer));

    for (int index = 0; index < periodCount; ++index) {
        Train(data_.trainings[index], rows_[index], RunPeriod(index));
    }
    // Has to follow the loop: the joint period then sees the four countdowns already moved on by
    // this frame.
    Train(data_.trainings.back(), rows_.back(), RunJointPeriod());
}

// `left` refers to the stored time, so the assignment starts the period. A number outside the
// trainings makes `at` throw.
void TrainingManager::StartTraining(int number) {
    float& left = data_.trainings.at(number - 1).trainingTime;
    if (left <= 0) {
        left = periodSeconds;
    }
}

void TrainingManager::TrainingLevelUp(int number) {
    Training& training = data_.trainings.at(number - 1);
    CollectLevel(data_, QuestKind::TrainingLevel, training.timer, training.level);
}

bool TrainingManager::AllPeriodsRun() const {
    // Stops at the first four, because the fifth is the one that waits for this answer.
    return std::ranges::all_of(std::span(data_.trainings).first<periodCount>(), IsRunning,
                               &Training::trainingTime);
}

bool TrainingManager::RunPeriod(int index) {
    float& left = data_.trainings[index].trainingTime;
    const Period& period = periods_[index];
    // Counts the stored time down through the reference, so the text below shows what is left
    // after this frame.
    const bool running = RunCountdown(left, time_);
    period.active.SetShown(running);
    period.haveAdToWatch.SetShown(!running);
    period.trainingTimeText.SetText(Methods::FormatMinutesSeconds(left));
    return running;
}

bool TrainingManager::RunJointPeriod() {
    const bool running = AllPeriodsRun();
    boost5HaveAdToWatch_.SetShown(!running);
    return running;
}

void TrainingManager::Train(Training& training, const Row& row, bool gathersTime) {
    row.barFill.SetFill(FillOf(training.timer));
    training.showTotalBoost = TrainedGain(training.boostToGet, data_.trainingMults, training.level);
    row.levelText.SetText(training.level.ToText());
    row.totalBoostText.SetText(GainText(training.showTotalBoost));
    // Without a running period the timer stands still and keeps what it has gathered.
    if (gathersTime) {
        training.timer.currentTime += time_.deltaTime;
    }
    // Comes after the time is added, so the mark appears in the same frame in which the timer
    // fills. The bar was drawn earlier and follows one frame later.
    row.haveLevelUp.SetShown(ClampTimer(training.timer));
    // A gain of 0.25 is stored as the factor 1.25.
    training.totalBoost = 1 + training.showTotalBoost;
}

} // namespace evermarch
