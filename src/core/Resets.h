#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// Resets the record, and puts the scene back into the look of a run's first frame.
class Resets {
public:
    Resets(Data& data, Scene& scene);

    /// A new game, or a rebirth while `rebirthReset` is set.
    void FullReset();
    void PrestigeReset();

private:
    /// The objects that a reset shows, and those that it hides.
    struct Look {
        SceneGroup shown;
        SceneGroup hidden;

        void Restore() const;
    };

    static Look RunLook(Scene& scene);
    static Look GameLook(Scene& scene);

    Data& data_;
    /// Restored by every reset.
    Look run_;
    /// Left alone by a prestige.
    Look game_;
};

} // namespace evermarch
