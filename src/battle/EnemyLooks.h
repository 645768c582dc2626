#pragma once

#include "battle/EnemyKinds.h"
#include "platform/Random.h"

namespace evermarch {

/// Chooses which creature the enemy is. Its look has no bearing on its strength.
class EnemyLooks {
public:
    EnemyLooks(Data& data, Random& random, const SceneScope& objects);

    /// Draws the look of a new enemy. A boss's shows at once, any other with `Show`.
    void Choose(const Odds& odds);
    void Show(bool underCloud);

    void HideStageBoss() const { stageBosses_.Hide(); }
    /// Back to the first monster.
    void Reset();

private:
    void ChooseBoss();
    int DrawFrom(const SceneGroup& looks) { return random_.Range(1, looks.Count() + 1); }

    Data& data_;
    Random& random_;
    SceneGroup monsters_;
    SceneGroup stageBosses_;
    SceneGroup worldBosses_;
    SceneGroup goblins_;
};

} // namespace evermarch
