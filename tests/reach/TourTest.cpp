/*
 * Walks a script through the game's screens, once with a mouse and once with a finger, and checks
 * that they can be reached, scrolled and left, save for the excused ones. The commands that change
 * screens end in Arrive, which records what is in reach and adds it to the visited names; Return
 * compares the names before and after leaving to find what closed. Walk then holds these sets
 * against the names taken from a scene with all screens. The last test stands apart and counts
 * quick taps on one button.
 */
#include "Screens.h"
#include "stage/Stage.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace evermarch {
namespace {

using Names = QSet<QString>;

/// Their rewards are granted at once, so the rules never show these offers.
const Names neverShown{
    "Navigation.WatchAdGoldBoost",      "Navigation.WatchAdDamageBoost",
    "Navigation.WatchAdOfflineReward",  "Navigation.WatchAdPrestigeReward",
    "Navigation.WatchAdTraining1Boost", "Navigation.WatchAdTraining2Boost",
    "Navigation.WatchAdTraining3Boost", "Navigation.WatchAdTraining4Boost",
};

// Walk checks this excuse from both sides: a name here must be visited, and must not be closed.
const Names withoutCloseButton{
    // There is nothing behind them to go back to.
    "Navigation.StartScreen",
    "Navigation.HomeScreen",
    // Only the revive and a claim end these.
    "Navigation.PlayerDeathScreen",
    "OfflineManager.OfflineRewardScreen",
};

// An empty set gives an empty text, which is what Walk expects; otherwise the failure lists the
// names.
std::string Lines(const Names& names) {
    return names.values().join('\n').toStdString();
}

Names ScreensOfTheScene() {
    Stage whole({}, true);
    const QStringList screens = AllScreens(whole);
    return {screens.begin(), screens.end()};
}

/// Plays tour.play, which explains the lines that are added here.
class Tour : public testing::Test {
protected:
    Tour() {
        stage.script.Add("arrive", [this](Words& words) { Arrive(words.Next("the screen")); });
        // `visit S T` runs `tap T` and then expects S. The screen is taken first, as Rest hands
        // over what follows it.
        stage.script.Add("visit", [this](Words& words) {
            const std::string_view screen = words.Next("the screen");
            stage.script.RunLine("tap " + std::string(words.Rest()));
            Arrive(screen);
        });
        stage.script.Add("scroll", [this](Words&) { ScrollTheLists(); });
        stage.script.Add("return", [this](Words& words) { Return(words.Next("the screen")); });
    }

    void Walk() {
        stage.RunFile(TOUR);
        EXPECT_EQ(Lines(screens_ - visited_ - neverShown), "") << "Not visited";
        EXPECT_EQ(Lines(visited_ - closed_ - withoutCloseButton), "") << "Not closed";
        // Keeps the excuses from going stale: a name that the scene lacks, one visited after all,
        // one not visited, and one closed after all.
        EXPECT_EQ(Lines((neverShown - screens_) + (neverShown & visited_) +
                        (withoutCloseButton - visited_) + (withoutCloseButton & closed_)),
                  "")
            << "An excuse is not needed";
    }

private:
    void Arrive(std::string_view screen) {
        stage.play.RunFrames(2);
        stage.Settle();
        inReach_ = ScreensInReach(stage);
        // The expected screen has to be the last name. Others may be in reach with it, and count
        // as visited too.
        if (inReach_.isEmpty() || inReach_.last().toStdString() != screen) {
            throw BadLine("in reach are: " + inReach_.join(' ').toStdString());
        }
        LookBehindTheModal(stage);
        // Asked before the names join visited_, or no list would ever be scrolled here.
        if (!visited_.contains(inReach_.last())) {
            ScrollTheLists();
        }
        visited_ += Names(inReach_.begin(), inReach_.end());
    }

    void Return(std::string_view screen) {
        // Copied now, as Arrive replaces inReach_.
        const Names before(inReach_.begin(), inReach_.end());
        if (stage.pointer.isFinger) {
            stage.script.RunLine("back");
        } else if (std::ranges::none_of(
                       ControlsOf(*stage.Window().contentItem()), [this](QQuickItem* one) {
                           // The search stops at the first closing control that takes the tap, so
                           // no second screen is closed by the same step.
                           return one->property("closes").toBool() && stage.Tap(*one);
                       })) {
            throw BadLine("no close button is in reach");
        }
        Arrive(screen);
        const QStringList left = ShownScreens(stage);
        // With A and B in reach before and only A shown after, B joins closed_.
        closed_ += before - Names(left.begin(), left.end());
    }

    /// A list must follow the finger or the wheel, whatever part of it lies beneath them.
    void ScrollTheLists() {
        for (QQuickItem* list : ItemsOf(*stage.Window().contentItem())) {
            if (!list->inherits("QQuickFlickable") || !list->property("interactive").toBool()) {
                continue;
            }
            for (const QPointF share : {QPointF(0.5, 0.3), QPointF(0.2, 0.5), QPointF(0.8, 0.7)}) {
                const QPointF point =
                    list->mapToScene({list->width() * share.x(), list->height() * share.y()});
                if (PointWithin(*list, point)) {
                    Scroll(*list, point);
                }
            }
        }
    }

    void Scroll(QQuickItem& list, QPointF point) {
        constexpr qreal dragPixels = 100;
        const QVariant before = list.property("contentY");
        // A list at its end can only go back. Otherwise the finger moves 100 pixels up, which
        // pulls later content into view.
        const int way = list.property("atYEnd").toBool() ? -1 : 1;
        if (stage.pointer.isFinger) {
            stage.pointer.Drag(list, point, point - QPointF(0, way * dragPixels));
        } else {
            Pointer::Wheel(stage.Window(), point, way);
        }
        stage.Settle();
        // Any movement will do, however small. An interactive list without room to move fails
        // here.
        EXPECT_NE(list.property("contentY").toReal(), before.toReal())
            << inReach_.last().toStdString() << " does not scroll at " << point.x() << ", "
            << point.y();
        // Put back, so that the next point starts from the same position.
        list.setProperty("contentY", before);
    }

    // Before the stage, as there is only one animation clock.
    Names screens_ = ScreensOfTheScene();
    Names visited_;
    Names closed_;
    // As the last Arrive found it; Return relies on it.
    QStringList inReach_;

protected:
    Stage stage{{}};
};

TEST_F(Tour, ByMouse) {
    Walk();
}

TEST_F(Tour, ByFingerAndEscape) {
    // Set before the walk, since Return and Scroll choose their input by it.
    stage.pointer.isFinger = true;
    Walk();
}

TEST(Finger, EachOfSeveralQuickTapsCounts) {
    constexpr int taps = 6;
    Stage stage({});
    stage.pointer.isFinger = true;
    for (const char* line : {"set coins 1e9", "start", "tap Upgrades", "frames 1"}) {
        stage.script.RunLine(line);
    }
    stage.Settle();
    const QList<QQuickItem*> controls = ControlsOf(*stage.Window().contentItem());
    const auto buy = std::ranges::find_if(controls, [](QQuickItem* one) {
        return one->property("action") == "UpgradesManager.BuyWeaponUpgrade" && PointInReach(*one);
    });
    // Ends the test here, as the loop would otherwise dereference the end.
    ASSERT_NE(buy, controls.end());
    // Counting from zero, six taps must give exactly 6, so a tap that is lost or counted twice
    // shows.
    stage.script.RunLine("set weaponUpgradeLevel 0");
    for (int tap = 0; tap < taps; ++tap) {
        stage.Tap(**buy);
    }
    stage.script.RunLine("expect weaponUpgradeLevel " + std::to_string(taps));
}

} // namespace
} // namespace evermarch
