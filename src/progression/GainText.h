#pragma once

#include "core/Methods.h"

// A gain as the labels give it: the fraction 0.1 is ten per cent.

namespace evermarch {

/// "+10.00%", "+1.25K%".
inline Text GainText(LargeNumber fraction) {
    return Text("+", Methods::Notate(100 * fraction), "%");
}

/// "+10%", "+1250%".
inline Text PlainGainText(LargeNumber fraction) {
    return Text("+", (100 * fraction).ToText(), "%");
}

} // namespace evermarch
