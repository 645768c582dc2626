#include "script/Script.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace evermarch {
namespace {

/// A whole frame of the rules, autosave included, on the late record held at one stage.
void FrameAtStage(benchmark::State& state) {
    Playthrough play;
    Script script(play, std::cout);
    script.RunLine("record late");
    script.RunLine("start");
    play.RunFrames(600);
    for ([[maybe_unused]] auto round : state) {
        play.Record().stageLevel = static_cast<int>(state.range(0));
        play.RunFrames(1);
    }
}
BENCHMARK(FrameAtStage)->Arg(1)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace evermarch
