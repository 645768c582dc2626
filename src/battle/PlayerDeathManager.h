#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

class BattleManager;

/// Counts down after the hero's death, and brings the hero back.
class PlayerDeathManager {
public:
    PlayerDeathManager(Data& data, Platform& platform, BattleManager& battle);

    void RunDeathManager();
    /// Only the death screen, on which its button lies, keeps a living hero from it.
    void ReviveButton();

private:
    Data& data_;
    const FrameTime& time_;
    BattleManager& battle_;

    SceneScope objects_;
    SceneObject deathTimer_ = objects_("deathTimer");
    SceneObject deathTimerText_ = objects_("deathTimerText");
    SceneObject pressToRevive_ = objects_("pressToRevive");
    SceneObject playerDeathScreen_ = objects_.Of("Navigation")("PlayerDeathScreen");
};

} // namespace evermarch
