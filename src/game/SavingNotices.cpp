/*
 * Turns the results of the saves into two timed notices. Saved changes the state, and Run moves
 * the timers by frame time and shows what is due.
 */
#include "game/SavingNotices.h"

#include "core/Timers.h"

namespace evermarch {

void SavingNotices::Saved(bool wroteAFile) {
    if (wroteAFile) {
        // A failure too short to be told ends without a notice.
        if (told_) {
            cannotSaveLeft_ = 0;
            savingWorksLeft_ = popupSeconds;
        }
        failing_ = false;
        told_ = false;
        return;
    }
    if (!failing_) {
        failing_ = true;
        failingFor_ = 0;
    }
    // Tested only when a save fails, so the notice comes with the first failure after 10 seconds
    // of failing.
    if (failingFor_ >= patience && !told_) {
        told_ = true;
        cannotSaveLeft_ = popupSeconds;
        untilReminder_ = reminderInterval;
    }
}

void SavingNotices::Run() {
    if (failing_) {
        failingFor_ += time_.deltaTime;
    }
    if (told_) {
        untilReminder_ -= time_.deltaTime;
        if (untilReminder_ <= 0) {
            cannotSaveLeft_ = popupSeconds;
            // Added, not set, so that a late frame does not shift the rhythm: from -0.25 the next
            // reminder is 59.75 seconds away.
            untilReminder_ += reminderInterval;
        }
    }
    cannotSave_.SetShown(RunPopupTimer(cannotSaveLeft_, time_));
    savingWorks_.SetShown(RunPopupTimer(savingWorksLeft_, time_));
}

} // namespace evermarch
