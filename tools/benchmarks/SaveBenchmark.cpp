#include "core/SaveSystem.h"
#include "platform/MemoryFiles.h"
#include "platform/MemoryLog.h"

#include <benchmark/benchmark.h>

namespace evermarch {
namespace {

constexpr std::string_view saveName = "Benchmark";

/// The files are in memory, so this is the time to check and encode a record. Budget: 1 ms.
void SaveRecord(benchmark::State& state) {
    MemoryFiles files;
    MemoryLog log;
    SaveSystem saves(files, log);
    const Data data;
    for ([[maybe_unused]] auto round : state) {
        if (!saves.SaveData(data, saveName)) {
            state.SkipWithError("The record was not saved");
            break;
        }
    }
}
BENCHMARK(SaveRecord)->Unit(benchmark::kMicrosecond);

/// From the text of both files, main and backup, to a record. Budget: 1 ms.
void LoadRecord(benchmark::State& state) {
    MemoryFiles files;
    MemoryLog log;
    SaveSystem saves(files, log);
    saves.SaveData(Data(), saveName);
    for ([[maybe_unused]] auto round : state) {
        if (!saves.LoadData(saveName)) {
            state.SkipWithError("The record did not load");
            break;
        }
    }
}
BENCHMARK(LoadRecord)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace evermarch
