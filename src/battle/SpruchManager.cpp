/*
 * Decides in each run whether the hero has something to say, then keeps the speech bubble up for
 * its time. `Say` starts the timer in `data_` and sets `hasExecuted_`, which stops the same stage
 * from speaking again, and `RunBubble` clears that flag shortly before the next possible saying.
 */
#include "battle/SpruchManager.h"

#include "battle/Sayings.h"
#include "core/Timers.h"

#include <algorithm>
#include <cstdint>

namespace evermarch {
namespace {

constexpr int bubbleSeconds = 8;
constexpr int stagesPerRandomSaying = 50;
constexpr int stagesPerSaying = 25;

} // namespace

SpruchManager::SpruchManager(Data& data, Platform& platform, const Navigation& navigation)
    : data_(data), time_(platform.time), random_(platform.random), navigation_(navigation),
      objects_(platform.scene, "SpruchManager") {}

void SpruchManager::SpruchManagerRun() {
    const bool switchedOn = data_.showSprechblaseON == 1;
    switchMark_.SetShown(switchedOn);
    if (switchedOn && !hasExecuted_) {
        SayWhatIsDue();
    }
    // Runs even when sayings are switched off, so a bubble that is already up still times out.
    RunBubble();
}

void SpruchManager::CloseSprechblase() {
    data_.showSprechblaseTime = 0;
}

void SpruchManager::SwitchSprechblaseOnOff() {
    data_.showSprechblaseON = data_.showSprechblaseON == 1 ? 0 : 1;
}

void SpruchManager::SayWhatIsDue() {
    if (data_.stageLevel % stagesPerRandomSaying == 0) {
        // The draw has to lie in 1 to 40, as the index below is one less.
        const int choosePlayerText = random_.Range(1, static_cast<int>(randomSayings.size()) + 1);
        Say(randomSayings[choosePlayerText - 1]);
        return;
    }
    const auto* fixed = std::ranges::find(stageSayings, data_.stageLevel, &StageSaying::stage);
    if (fixed != stageSayings.end()) {
        Say(fixed->text);
    }
}

void SpruchManager::Say(std::string_view saying) {
    hasExecuted_ = true;
    data_.showSprechblaseTime = bubbleSeconds;
    currentSpruchText_.SetText(saying);
}

void SpruchManager::RunBubble() {
    bubble_.SetShown(RunPopupTimer(data_.showSprechblaseTime, time_));
    if (bubble_.IsShown()) {
        onHomeView_.SetShown(!navigation_.CharScreenON());
        onHeroScreen_.SetShown(navigation_.CharScreenON());
    } else if ((std::int64_t{data_.stageLevel} + 1) % stagesPerSaying == 0) {
        hasExecuted_ = false;
    }
}

} // namespace evermarch
