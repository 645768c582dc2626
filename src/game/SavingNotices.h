#pragma once

#include "platform/FrameTime.h"
#include "platform/Scene.h"

namespace evermarch {

/// Tells the player when no save has written a file for a while, and again every minute while
/// that lasts, for an idle game is often left alone; and once when a save writes a file again.
/// The log has the details; nothing else on screen changes.
class SavingNotices {
public:
    SavingNotices(const FrameTime& time, const SceneScope& objects)
        : time_(time), objects_(objects) {}

    /// After each attempt to save: whether it wrote the main file or the backup.
    void Saved(bool wroteAFile);
    /// Once a frame, after the save that it may bring.
    void Run();

private:
    /// Of play, from the first save that wrote nothing.
    static constexpr float patience = 10;
    /// From one notice that the game cannot save to the next.
    static constexpr float reminderInterval = 60;

    const FrameTime& time_;
    SceneScope objects_;
    bool failing_ = false;
    float failingFor_ = 0;
    bool told_ = false;
    /// Counted down on its own: a float that adds up days of frames no longer grows by a frame.
    float untilReminder_ = 0;
    float cannotSaveLeft_ = 0;
    float savingWorksLeft_ = 0;
    SceneObject cannotSave_ = objects_("CannotSaveNotice");
    SceneObject savingWorks_ = objects_("SavingWorksNotice");
};

} // namespace evermarch
