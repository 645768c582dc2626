/*
 * Reads scores from text and checks both the parsed notes and the rendered sound. The game's own
 * score is judged as a loop, so besides length and loudness the join between its end and its start
 * matters. The other tests use small scores written in place, one correct and several faulty.
 */
#include "platform/Music.h"
#include "composer/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace evermarch {
namespace {

TEST(BackgroundMusic, IsALongLoopWithoutAClickOrAGap) {
    std::ifstream text(GAME_SCORE);
    std::vector<std::int16_t> samples = Render(Score::Read(text));
    ASSERT_GE(samples.size(), 45U * Music::sampleRate);

    const auto loudest = [](auto first, auto last) { return *std::max_element(first, last); };
    const int peak = loudest(samples.begin(), samples.end());
    EXPECT_LT(peak, INT16_MAX * 0.9);
    EXPECT_GT(peak, INT16_MAX * 0.25);

    // The last chord still rings in the first millisecond, before the first has begun.
    EXPECT_GT(loudest(samples.begin(), samples.begin() + Music::sampleRate / 500), peak / 50);
    // A click is a sharp bend in the wave.
    std::rotate(samples.begin(), samples.end() - 2, samples.end());
    // After the rotation the old last two samples stand at 0 and 1 and the old first two at 2 and
    // 3, so these two bends span the join. On a straight line the sum is zero.
    for (const int at : {1, 2}) {
        EXPECT_LT(std::abs(samples[at - 1] - 2 * samples[at] + samples[at + 1]), peak / 200);
    }
}

TEST(Score, GivesPitchesAndTimes) {
    std::istringstream text("eighths-per-minute 120\neighths-per-bar 3\nharp -:3 | - A4+F#3:2");
    const Score score = Score::Read(text);
    ASSERT_EQ(score.notes.size(), 2U);
    EXPECT_DOUBLE_EQ(score.notes[0].hertz, 440);
    EXPECT_NEAR(score.notes[1].hertz, 185, 0.01);
    // An eighth lasts 60 / 120 = 0.5 seconds. The chord follows a full bar of three eighths and a
    // rest of one, so it starts at 4 * 0.5 = 2, and its two eighths last 1 second. Both bars
    // together make 6 * 0.5 = 3.
    EXPECT_DOUBLE_EQ(score.notes[1].start, 2);
    EXPECT_DOUBLE_EQ(score.notes[1].length, 1);
    EXPECT_DOUBLE_EQ(score.length, 3);
}

TEST(Score, RefusesSlipsOfThePen) {
    // In turn: a bar one eighth short, a pitch that does not exist, an unknown instrument, and two
    // parts of unequal length.
    for (const char* slip : {"harp A4:7", "harp H4:8", "tuba A4:8", "harp -:8 | -:8\nbass -:8"}) {
        std::istringstream text(slip);
        EXPECT_THROW(Score::Read(text), std::runtime_error) << slip;
    }
}

} // namespace
} // namespace evermarch
