#include "script/Words.h"
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace evermarch {
namespace {

/// Coins beyond any game's reach, whose text the header can only hold by shrinking it below the
/// size that reads well. A picture of them is refused, as any text that shrinks so far would be.
TEST(Inspection, RefusesATextThatShrankBelowTheReadableSize) {
    const std::filesystem::path pictures = testing::TempDir() + "inspection";
    std::filesystem::create_directories(pictures);
    Stage stage(pictures);
    stage.play.StartAfresh();
    for (const char* line : {"record late", "set coins 9.99999e2333333381", "start", "frames 2",
                             "expect text Controller.coinsText 1000.00SpStSiMC-SpStSiMI-SpStSi"}) {
        stage.script.RunLine(line);
    }
    try {
        stage.script.RunLine("shot shrunk");
        ADD_FAILURE() << "the picture was taken";
    } catch (const BadLine& bad) {
        const std::string reason = bad.what();
        EXPECT_NE(reason.find("\"1000.00SpStSiMC-SpStSiMI-SpStSi\" is too small"),
                  std::string::npos)
            << reason;
    }
}

} // namespace
} // namespace evermarch
