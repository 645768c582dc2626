#include "core/EasedBar.h"

#include "core/Methods.h"

namespace evermarch {

void EasedBar::Set(LargeNumber part, LargeNumber whole) {
    constexpr float speed = 5;
    fill_.SetFill(Methods::Fill(part, whole));
    Methods::FillSmooth(smoothValue_, fill_.Fill(), speed);
    eased_.SetFill(static_cast<float>(smoothValue_));
}

} // namespace evermarch
