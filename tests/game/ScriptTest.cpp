/*
 * Feeds script text to a new game and returns all it printed as one string, with the message of a
 * bad line at the end. A script that stops early can thus be told from one that runs through by
 * comparing text alone. The first test fixes the printed form of the values, the second the lines
 * at which a script must stop.
 */
#include "script/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace evermarch {
namespace {

/// What the script prints, followed by its complaint if it has one.
std::string Played(const std::string& lines) {
    Playthrough play;
    std::istringstream in(lines);
    std::ostringstream out;
    try {
        // Output from before a bad line stays in the stream, so the complaint comes after it.
        Script(play, out).Run(in);
    } catch (const BadLine& bad) {
        out << bad.what();
    }
    return out.str();
}

TEST(Script, PrintsEachKindOfValueAlone) {
    // The coins come back as 1.5e4000, far beyond the largest double of about 1.8e308. The line
    // break within the label is printed as a backslash and an n, so that each value keeps to one
    // line.
    EXPECT_EQ(Played("# A comment.\n"
                     "set coins 1.5e4000\nget coins\nget stageLevel\nget prestigeTime\n"
                     "get PlayerDeath\nget claimedRewardTime\nshown Navigation.StartScreen\n"
                     "frames 1\ntext UpgradesManager.healUpgradeText\nfill ExpSystem.expBarFill\n"),
              "1.5e4000\n1\n1200\nfalse\n0001-01-02T00:00:00\ntrue\n+1.00\\n-10.00\n0\n");
}

// Every scripted test rests on these: an expectation that could not fail would pass them all.
TEST(Script, EndsAtABadLineOrADisappointedExpectation) {
    // Some lines are malformed or name something unknown, others are expectations that a new game
    // does not meet. As stageLevel starts at 1, the 1.01 shows that ~ does not forgive a
    // difference of one in a hundred.
    for (const std::string line : {"jump",
                                   "get gold",
                                   "set coins many",
                                   "set stageLevel 1.5",
                                   "set PlayerDeath 1",
                                   "press Nobody.Nothing",
                                   "text Nobody.label",
                                   "frames -1",
                                   "frames 1 1 1",
                                   "clock noon",
                                   "record none",
                                   "expect coins 1",
                                   "expect coins > 0",
                                   "expect stageLevel ~ 1.01",
                                   "expect expNext ~ 50.1",
                                   "expect coins is 0",
                                   "expect hidden Navigation.StartScreen",
                                   "expect shown Navigation.MapScreen",
                                   "expect text Controller.appVersion V",
                                   "expect fill ExpSystem.expBarFill 0.5"}) {
        // If the script went on past the faulty line, the last command would print the coins
        // first, and the text would no longer start with the complaint.
        const std::string printed = Played("frames 1\n" + line + "\nget coins\n");
        EXPECT_TRUE(printed.starts_with("line 2: ")) << line << " gave " << printed;
    }
}

} // namespace
} // namespace evermarch
