#pragma once

#include "core/Data.h"

namespace evermarch {

/// The pause between a kill and the next enemy.
class WaitTimeAfterBattle {
public:
    explicit WaitTimeAfterBattle(Data& data) : data_(data) {}

    /// Stops the time waited at the end of the wait.
    void WaitingTime() {
        data_.waitingTimeCount = std::min(data_.waitingTimeCount, data_.waitingTime);
    }

private:
    Data& data_;
};

} // namespace evermarch
