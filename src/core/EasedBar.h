#pragma once

#include "core/LargeNumber.h"
#include "platform/Scene.h"

namespace evermarch {

/// A progress bar with a twin that trails behind it.
class EasedBar {
public:
    EasedBar(SceneObject fill, SceneObject eased) : fill_(fill), eased_(eased) {}
    /// For the usual pair of names, such as `expBarFill` and `expBarFillSmooth`.
    EasedBar(const SceneScope& objects, std::string_view fill)
        : EasedBar(objects(fill), objects(fill, "Smooth")) {}

    /// Call it once a frame: the twin covers a fifth of the way each time.
    void Set(LargeNumber part, LargeNumber whole);
    /// Shows the same fill on a second pair of objects, which eases the twin a second time.
    void RepeatOn(SceneObject fill, SceneObject eased);

private:
    SceneObject fill_;
    SceneObject eased_;
    double smoothValue_ = 0;
};

} // namespace evermarch
