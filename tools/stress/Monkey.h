#pragma once

#include "platform/Random.h"
#include "script/Script.h"

#include <iterator>
#include <string>
#include <vector>

namespace evermarch {

/// Plays at random, whatever is in reach or not. All that it does is lines of a script, so that
/// `playtest` can repeat it.
class Monkey {
public:
    /// Each line is written to `transcript` before it runs.
    Monkey(Playthrough& play, std::uint64_t seed, std::ostream& transcript);

    /// One press, wait, absence, change of the clock, or restart. Throws if the record can then no
    /// longer be saved.
    void Step();
    void Do(std::string_view line);

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    template <typename Choices>
    auto AnyOf(const Choices& choices) {
        return choices[random.Range(0, static_cast<int>(std::size(choices)))];
    }

    Playthrough& play;
    Random random;

private:
    void Press();
    void Navigate();
    void Wait();
    void Leave();
    void ChangeClock();
    void Restart();

    std::ostream& transcript_;
    Script script_;
    /// By class, so that a class with few actions gets as many presses as one with many.
    std::vector<std::vector<std::string>> actions_;
    std::vector<std::string> locations_;
};

} // namespace evermarch
