/*
 * Shows the guide's current step and pays for it once its goal is latched. `data_.choosenGuide`
 * counts from 1 and drives it all: it picks the text and the entry in `data_.goals`, and ends the
 * guide by passing `goalCount`. RunGuideManager refreshes the finished flag and the display, while
 * ClaimFinishedGuide pays and moves on to the next step.
 */
#include "rewards/BeginnerGuideManager.h"

#include "core/Milestones.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

/// A step that asks for something other than a stage.
struct Task {
    int goal;
    std::string_view text;
};

// The numbers left out, such as 5 and 7, are left to the milestones, which StepText searches
// first.
constexpr auto tasks = std::to_array<Task>({
    {1, "Upgrade one of your items!"},
    {2, "Change your hero name!"},
    {3, "Change your skin, hair or face!"},
    {4, "Add your first AP point!"},
    {6, "Claim your first quest!"},
    {8, "Prestige the first time!"},
    {9, "Upgrade one of your relics!"},
    {10, "Claim your daily reward!"},
    {11, "Click on your player level!"},
    {13, "Build your own castle!"},
    {14, "Change your castle name!"},
    {15, "Build the smith in your castle!"},
    {16, "Upgrade the smith!"},
    {17, "Build the tavern in your castle!"},
    {18, "Build the farm in your castle!"},
    {19, "Get your first pet in the farm!"},
    {20, "Build the soul harvester!"},
    {21, "Upgrade the soul harvester!"},
    {22, "Build the armory in your castle!"},
    {24, "Equip a new item in the armory!"},
    {25, "Build the soul forge!"},
    {26, "Fill up the soul container!"},
    {27, "Build the hero totems!"},
    {28, "Build the market in your castle!"},
    {29, "Buy your first market upgrade!"},
    {31, "Equip a new item in the armory!"},
    {34, "Rebirth the first time!"},
    {35, "Change the skin of an item!"},
    {38, "Build the shadowforge!"},
    {39, "Fill up the Soul stone container!"},
    {42, "Activate the AutoEquip in the Armory!"},
});
// Only the counts are compared, so a new task also needs a number that neither table uses yet.
static_assert(tasks.size() + milestones.size() == goalCount);

bool IsStep(int step) {
    return step >= 1 && step <= goalCount;
}

Text StepText(int step) {
    for (const Milestone& milestone : milestones) {
        if (milestone.goal == step) {
            return Text("Reach stage ", milestone.stage, "!");
        }
    }
    for (const Task& task : tasks) {
        if (task.goal == step) {
            return Text(task.text);
        }
    }
    return {};
}

} // namespace

BeginnerGuideManager::BeginnerGuideManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "BeginnerGuideManager") {}

void BeginnerGuideManager::RunGuideManager() {
    showGuideText_.SetShown(showGuideStatus_);
    currentRewardText_.SetText("+", data_.guideReward.ToText());
    // The claim has already raised the reward: after 5 diamonds were paid it stands at 6, and the
    // popup takes one off to read +5.
    currentReward2Text_.SetText("+", (data_.guideReward - 1).ToText());

    data_.goalFinished = IsCurrentStepDone();
    guideFinished_.SetShown(data_.goalFinished);
    ShowStep();
    showGuideReward_.SetShown(RunPopupTimer(data_.showGuideReward, time_));
}

bool BeginnerGuideManager::IsCurrentStepDone() const {
    // Goals are stored from 0, so step 1 reads entry 0. IsStep comes first to keep the index
    // between 0 and `goalCount - 1`.
    return IsStep(data_.choosenGuide) && data_.goals.at(data_.choosenGuide - 1) == 1;
}

void BeginnerGuideManager::ShowStep() {
    if (!IsStep(data_.choosenGuide)) {
        beginnerGuide_.Hide();
        return;
    }
    // Only step 1 brings a hidden guide back; later steps leave it as it is.
    if (data_.choosenGuide == 1) {
        beginnerGuide_.Show();
    }
    currentGuideText_.SetText(StepText(data_.choosenGuide));
}

void BeginnerGuideManager::ClaimFinishedGuide() {
    // The flag alone is not enough: the latch of any other step raises it until the next frame.
    if (!data_.goalFinished || !IsCurrentStepDone()) {
        return;
    }
    data_.showGuideReward = popupSeconds;
    // Cleared at once, so a second claim has to wait until RunGuideManager has looked at the next
    // step.
    data_.goalFinished = false;
    // Paid before the reward is raised, as the raise is for the next step.
    data_.diamonds += data_.guideReward;
    data_.guideReward += 1;
    ++data_.choosenGuide;
}

} // namespace evermarch
