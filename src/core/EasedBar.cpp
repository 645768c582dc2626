/*
 * Sets a bar's fill and eases its twin toward it through `smoothValue_`, which all pairs share.
 */
#include "core/EasedBar.h"

#include "core/Methods.h"

namespace evermarch {

void EasedBar::Set(LargeNumber part, LargeNumber whole) {
    fill_.SetFill(Methods::Fill(part, whole));
    // Here `fill` is `fill_` itself, so only the twin moves.
    RepeatOn(fill_, eased_);
}

void EasedBar::RepeatOn(SceneObject fill, SceneObject eased) {
    constexpr float speed = 5;
    fill.SetFill(fill_.Fill());
    Methods::FillSmooth(smoothValue_, fill_.Fill(), speed);
    eased.SetFill(static_cast<float>(smoothValue_));
}

} // namespace evermarch
