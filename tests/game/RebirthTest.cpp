#include "script/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace evermarch {
namespace {

/// How the names begin of objects that may outlast a rebirth, although no save holds them.
constexpr auto mayOutlast = std::to_array<std::string_view>({
    // The achievements are kept, and with them the marks of those not yet seen.
    "AchievementManager.achievement",
    "AchievementManager.haveAchievement",
    // These steps stand still until the smith or the quests are back, and so long they are hidden.
    "AutomatorManager.",
    "QuestManager.claimButtonWait",
    // The last verdict stays while the odds fit none, as those of this test's harmless hero do.
    "BattleManager.easyShowText",
    "BattleManager.normalShowText",
    // Parts of a notice or a button that is itself hidden.
    "CoinManager.goldLinks",
    "CoinManager.platinRechts",
    "OfflineManager.ToDiamantOfllineReward",
    "SpruchManager.SprechblaseChar",
    "SpruchManager.SprechblaseHome",
    "UpgradesManager.healBGNextButton",
});

class Rebirth : public testing::Test {
protected:
    void Play(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out;
        Script(play, out).Run(in);
    }

    std::map<std::string, bool> Shown() {
        std::map<std::string, bool> shown;
        Scene& scene = play.World().scene;
        for (const std::string_view name : scene.Names()) {
            if (std::ranges::none_of(mayOutlast,
                                     [&](auto start) { return name.starts_with(start); })) {
                shown.emplace(name, scene.Object(name).IsShown());
            }
        }
        return shown;
    }

    Playthrough play;
};

/// A restart forgets all that is not in the record, so it shows what the new life should look like.
TEST_F(Rebirth, LeavesNothingOfTheOldLifeOnScreen) {
    Play("record late\nplay 0.3 0.25\npress MapManager.MapManagerRun\n"
         "go RebirthAreYouSure\ngo PreRebirthScreen\npress RebirthManager.RebirthReset\n"
         "expect rebirthCount 22\nset playerDamage 0\nset playerHeal 1\nset boost1TrainingTime 0\n"
         "frames 100 0.25\npress MapManager.MapManagerRun");
    const auto reborn = Shown();

    Play("away 0\nrestart\nstart\nframes 12 0.25\npress MapManager.MapManagerRun");
    for (const auto& [name, shown] : Shown()) {
        EXPECT_EQ(reborn.at(name), shown) << name;
    }
}

} // namespace
} // namespace evermarch
