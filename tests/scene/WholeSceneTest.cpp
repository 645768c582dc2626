#include "battle/FlightManager.h"
#include "stage/Stage.h"
#include "view/GameBridge.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace evermarch {
namespace {

using Names = std::set<std::string, std::less<>>;

/// Actions and locations that no control runs, each with its reason.
const Names withoutControl{
    // A kill starts the flights.
    "CoinAnimationManager.StartCoinAnimation",
    "ExpAnimationManager.StartExpAnimation",
    "SoulAnimationManager.StartSoulAnimation",
    // It would hand out a daily reward at every press.
    "DailyRewardManager.DayTest",
    // The locations "WatchGoldBoost", "WatchDamageBoost" and "WatchSupport" run these.
    "AdsManager.GoldExpAdsButton",
    "AdsManager.PlayerStatsAdsButton",
    "AdsManager.LoadRewardedAd",
    // The map runs it as it opens.
    "MapManager.PlayerPositionRun",
    // The locations "WatchTraining1" to "WatchTraining4" run these.
    "TrainingManager.StartTraining1",
    "TrainingManager.StartTraining2",
    "TrainingManager.StartTraining3",
    "TrainingManager.StartTraining4",
    // The locations "WatchPrestigeReward" and "RebirthAreYouSure" run these.
    "PrestigeManager.PrestigeWerbung",
    "RebirthManager.NeedStageToRebirth",
    // The button claims by itself, as going there would also close the screen beneath the reward.
    "WatchOfflineReward",
};

/// The names in `wanted` that are not in `present`, one a line.
template <typename Wanted>
std::string Missing(const Wanted& wanted, const Names& present) {
    std::string missing;
    for (const auto& name : wanted) {
        if (!present.contains(name)) {
            missing.append(name).append("\n");
        }
    }
    return missing;
}

/// Every screen at once. `Settle` fails on any warning, such as for a name that the rules lack.
class WholeScene : public testing::Test {
protected:
    WholeScene() {
        stage.play.RunFrames(1);
        stage.Settle();
    }

    Stage stage{{}, true};
};

TEST_F(WholeScene, ShowsEveryObjectOfTheRules) {
    Names inView;
    for (const QString& name : stage.Window().Bridge().NamesInView()) {
        inView.insert(name.toStdString());
    }
    const std::string missing = Missing(stage.play.World().scene.Names(), inView);
    EXPECT_TRUE(missing.empty()) << "Not in the scene:\n" << missing;
}

TEST_F(WholeScene, FlightsEndOnTheirCounters) {
    struct Counter {
        const FlightPlan& plan;
        QString text;
    };
    QQuickItem& canvas = *stage.Window().rootObject();
    const QList<QQuickItem*> items = ItemsOf(canvas);
    for (const Counter& counter :
         {Counter{coinFlight, "Controller.coinsText"}, Counter{expFlight, "ExpSystem.expBarText"},
          Counter{soulFlight, "SeelenernterManager.soulsText"}}) {
        // The plans count y upwards.
        const QPointF end(counter.plan.endPoint.x, -counter.plan.endPoint.y);
        // A pill takes the name of the text on it, and a bar's label fills it.
        const bool onCounter = std::ranges::any_of(items, [&](const QQuickItem* item) {
            return item->property("object").toString() == counter.text &&
                   item->mapRectToItem(&canvas, item->boundingRect()).contains(end);
        });
        EXPECT_TRUE(onCounter) << counter.plan.className << " lands beside "
                               << counter.text.toStdString();
    }
}

class WholeSceneControls : public WholeScene {
protected:
    WholeSceneControls() {
        for (const QQuickItem* item : ItemsOf(*stage.Window().contentItem())) {
            const QString action =
                item->property("action").toString() + item->property("frameAction").toString();
            if (!action.isEmpty()) {
                pressed.insert(action.toStdString());
            }
            if (action == "Navigation.Navigate") {
                pressed.insert(item->property("location").toString().toStdString());
            }
        }
        for (const auto& names : {stage.play.Game().ActionNames(), stage.play.Game().Locations()}) {
            known.insert(names.begin(), names.end());
        }
    }

    /// Actions and locations, of the controls and of the rules.
    Names pressed;
    Names known;
};

TEST_F(WholeSceneControls, PressOnlyWhatTheRulesKnow) {
    EXPECT_EQ(Missing(pressed, known), "");
}

TEST_F(WholeSceneControls, ReachEveryActionAndLocation) {
    Names excused = pressed;
    excused.insert(withoutControl.begin(), withoutControl.end());
    const std::string missing = Missing(known, excused);
    EXPECT_TRUE(missing.empty()) << "Without a control:\n" << missing;
    EXPECT_EQ(excused.size(), pressed.size() + withoutControl.size()) << "An excuse is not needed";
    EXPECT_EQ(Missing(withoutControl, known), "") << "Excused, but the rules have no such name";
}

} // namespace
} // namespace evermarch

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return RUN_ALL_TESTS();
}
