/*
 * Times the arithmetic of large numbers and their conversion to text, in batches of about a
 * frame's size. Each benchmark hands its operation to OnAmounts, which builds the amounts before
 * the timed loop starts.
 */
#include "core/LargeNumber.h"
#include "core/Methods.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace evermarch {
namespace {

// About as many as a frame has, so that each time reads as a share of a frame.
constexpr int sumsPerFrame = 1500;
constexpr int powersPerFrame = 100;
constexpr int textsPerFrame = 900;

/// Times `operation` on `count` pairs of amounts from 10^`exponent` up, over twelve decades.
template <typename Operation>
void OnAmounts(benchmark::State& state, int count, std::int64_t exponent, Operation operation) {
    // One amount more than `count`, as the last pair reads index + 1.
    std::vector<LargeNumber> amounts;
    for (int index = 0; index <= count; ++index) {
        // The sine keeps the first part between 1.1 and 9.9. As 7 and 12 share no factor, the
        // exponents run 0, 7, 2, 9 and so on through all twelve before repeating, so neighbours
        // differ in size.
        amounts.push_back(
            LargeNumber::FromParts(5.5 + 4.4 * std::sin(index * index), exponent + index * 7 % 12));
    }
    for ([[maybe_unused]] const auto round : state) {
        for (int index = 0; index < count; ++index) {
            // Without a use of the result, the compiler could drop the work being timed.
            auto result = operation(amounts[index], amounts[index + 1]);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void Add(benchmark::State& state) {
    OnAmounts(state, sumsPerFrame, 0, [](auto left, auto right) { return left + right; });
}

void Multiply(benchmark::State& state) {
    OnAmounts(state, sumsPerFrame, 0, [](auto left, auto right) { return left * right; });
}

void Compare(benchmark::State& state) {
    OnAmounts(state, sumsPerFrame, 0, [](auto left, auto right) { return left >= right; });
}

template <typename Plain>
void ConvertFrom(benchmark::State& state) {
    // Exponents from 1 to 12 give plain values from 100 / 7 up: 14 as an int, about 14.29 as a
    // float.
    OnAmounts(state, sumsPerFrame, 1, [](auto amount, auto) {
        return LargeNumber(static_cast<Plain>(amount.Exponent() * 100) / 7);
    });
}

void Power(benchmark::State& state) {
    const auto level = static_cast<int>(state.range());
    OnAmounts(state, powersPerFrame, 0, [level](auto base, auto) { return Pow(base, level); });
}

void Notate(benchmark::State& state) {
    OnAmounts(state, textsPerFrame, state.range(),
              [](auto amount, auto) { return Methods::Notate(amount); });
}

BENCHMARK(Add);
BENCHMARK(Multiply);
BENCHMARK(Compare);
BENCHMARK(ConvertFrom<int>);
BENCHMARK(ConvertFrom<float>);
BENCHMARK(Power)->Arg(1)->Arg(10'000);
// The argument is the lowest exponent: 100 times texts of amounts from 10^100 to 10^111.
BENCHMARK(Notate)->Arg(0)->Arg(100)->Arg(600)->Arg(5000);

} // namespace
} // namespace evermarch
