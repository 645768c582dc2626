/*
 * Replaces the program's operator new with a counting one and expects the count to stand still
 * over a minute of frames, for three records in turn.
 */
#include "script/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// The sanitizers bring an allocator of their own.
#ifndef __SANITIZE_ADDRESS__

namespace {

std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace evermarch {
namespace {

TEST(FrameCost, AWarmFrameAllocatesNothing) {
    constexpr int minute = 60 * 60;
    for (const std::string record : {"early", "middle", "late"}) {
        Playthrough play;
        Script script(play, std::cout);
        script.RunLine("record " + record);
        script.RunLine("start");
        // This first minute is left out of the count, so that whatever grows on first use has done
        // so.
        play.RunFrames(minute);

        const std::size_t before = allocations;
        play.RunFrames(minute);
        EXPECT_EQ(allocations - before, 0U) << record;
    }
}

} // namespace
} // namespace evermarch

#endif
