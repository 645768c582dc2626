#include "progression/PrestigeManager.h"

namespace evermarch {

LargeNumber PrestigeManager::TotalGemBoost() {
    if (data_.gemsTotal == 0) {
        data_.gemsBoost = 0;
    }
    return 1 + data_.gemsBoost;
}

} // namespace evermarch
