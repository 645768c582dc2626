/*
 * Steps the clock by hand and runs one FlightManager alone, then reads the places of its copies
 * from the scene, where they are numbered from 1. No game frames are played, so only Pass moves a
 * flight.
 */
#include "battle/FlightManager.h"
#include "script/Playthrough.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

class Flights : public testing::Test {
protected:
    /// One second long, and bent sideways by 200.
    FlightManager Make(int copies) {
        return {{"Test", {0, 0}, {0, 1000}, {1, 0}, 200, 200, copies, 1000}, play.World()};
    }
    void Pass(FlightManager& flights, float seconds) {
        play.World().time.Advance(seconds);
        flights.Run();
    }
    SceneObject Copy(int number) { return objects("coinPrefab", number); }

    Playthrough play;
    SceneScope objects{play.World().scene, "Test"};
};

TEST_F(Flights, BulgeHalfwayAndEndOnTheCounterEachInItsOwnTime) {
    FlightManager flights = Make(1);
    flights.StartAnimation();
    EXPECT_EQ(Copy(1).Position(), Vector3{});
    Pass(flights, 0.5F);
    // Half of the 1000 along the way, with the full bend of 200 sideways.
    EXPECT_EQ(Copy(1).Position(), (Vector3{200, 500}));

    flights.StartAnimation();
    Pass(flights, 0.75F);
    EXPECT_EQ(Copy(1).Position(), (Vector3{0, 1000}));
    EXPECT_FALSE(Copy(1).IsShown());
    // The second start is 0.75 seconds old, while the first, at 1.25, has landed.
    EXPECT_EQ(Copy(2).Position().y, 750);
    EXPECT_TRUE(objects("coinContainer").IsShown());
    Pass(flights, 0.25F);
    EXPECT_FALSE(objects("coinContainer").IsShown());
}

TEST_F(Flights, CopiesOfOneStartLeaveATenthOfASecondApart) {
    FlightManager flights = Make(2);
    flights.StartAnimation();
    Pass(flights, 0.06F);
    EXPECT_FALSE(Copy(2).IsShown());
    Pass(flights, 0.06F);
    EXPECT_TRUE(Copy(2).IsShown());
    Pass(flights, 0.2F);
    EXPECT_FALSE(Copy(3).IsShown());
}

TEST_F(Flights, TheOldestCopyIsFlownAnewWhenAllAreInTheAir) {
    FlightManager flights = Make(1);
    // One start more than there are copies, so the last takes copy 1 again; the short steps keep
    // the early ones in the air until then.
    for (int kill = 0; kill <= FlightManager::copyCount; ++kill) {
        Pass(flights, 0.01F);
        flights.StartAnimation();
    }
    EXPECT_EQ(Copy(1).Position(), Vector3{});
    EXPECT_GT(Copy(2).Position().y, 0);
}

} // namespace
} // namespace evermarch
