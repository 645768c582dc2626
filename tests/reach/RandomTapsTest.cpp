/*
 * Plays the game through its window with random taps, starting from three different records. Each
 * round looks for a broken state, taps one control and lets some time pass, and every sixtieth
 * round must also find the way home. Whatever goes wrong is thrown as a bad line, which ends the
 * run and prints the last steps. The number of taps and the seed can be set through the
 * environment.
 */
#include "Screens.h"
#include "platform/Random.h"
#include "stage/Stage.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace evermarch {
namespace {

/// The popups behind which the fight may stand still.
const QStringList questions{"Navigation.PrestigePopUpScreen", "Navigation.PrePrestigeScreen",
                            "Navigation.NotEnoughDiamondsScreen",
                            "Navigation.RebirthAreYouSurePopUp", "Navigation.PreRebirthScreen"};
/// The fight is paused behind it too, if the game was closed on a question.
const QString startScreen = "Navigation.StartScreen";

int Setting(const char* name, int otherwise) {
    // A variable that is set but holds no number gives 0, not the default.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// A player who taps whatever is in reach, and now and then waits, leaves or loses the game.
class RandomTaps : public testing::Test {
protected:
    void Play(const std::string& record) {
        constexpr int tapsBetweenHomecomings = 60;
        const int taps = Setting("EVERMARCH_TAPS", 120);
        try {
            Run("record " + record);
            Run("frames 1");
            for (int tap = 1; tap <= taps; ++tap) {
                Look();
                TapSomething();
                LetTimePass();
                if (tap % tapsBetweenHomecomings == 0) {
                    GoHome();
                }
            }
        } catch (const BadLine& bad) {
            constexpr qsizetype stepsTold = 40;
            // A run may fail before it has taken 40 steps, and last must not be asked for more
            // than there are.
            FAIL() << bad.what() << "\nShown: " << ShownScreens(stage_).join(' ').toStdString()
                   << "\nAfter:\n"
                   << steps_.last(std::min(stepsTold, steps_.size())).join('\n').toStdString();
        }
        std::cout << taps << " taps on " << timesTapped_.size() << " different controls\n";
    }

private:
    void Run(const std::string& line) {
        // Noted before it runs, so that a line that fails is the last one in the report.
        steps_ << QString::fromStdString(line);
        stage_.script.RunLine(line);
    }

    void Look() {
        stage_.Settle();
        const Data& data = stage_.play.Record();
        const QStringList shown = ShownScreens(stage_);
        // Such a pause would leave the fight standing still with nothing on screen by which the
        // player could end it.
        if ((data.prestigePopUpPause || data.rebirthPopUpPause) && !shown.contains(startScreen) &&
            std::ranges::none_of(questions, [&](const auto& one) { return shown.contains(one); })) {
            throw BadLine("the fight is paused, and no popup asks anything");
        }
        if (!stage_.play.log.errors.empty()) {
            throw BadLine("the game logged an error: " + stage_.play.log.errors.front());
        }
        LookBehindTheModal(stage_);
    }

    /// What was seldom tapped is preferred, or most screens would be closed as soon as opened.
    void TapSomething() {
        std::multimap<float, QQuickItem*> choices;
        for (QQuickItem* control : ControlsOf(*stage_.Window().contentItem())) {
            if (control->isVisible()) {
                // Counted by title and not by pointer, so the count outlives a control that is
                // destroyed and built again.
                const auto times = static_cast<float>(timesTapped_.value(TitleOf(*control)));
                // The map sorts by rank, and the lowest is tried first. An untapped control draws
                // from 0 to 1, one tapped nine times from 0 to 4, so the latter gets below 1 only
                // about a quarter of the time.
                choices.emplace(random_.Range(0.0F, 1 + std::sqrt(times)), control);
            }
        }
        stage_.pointer.isFinger = random_.Range(0, 2) == 0;
        for (const auto& [rank, control] : choices) {
            // Taken before the tap, which may close the screen and destroy the control with it.
            const QString title = TitleOf(*control);
            // A control that cannot be tapped, for instance because it is covered, is passed over
            // for the next in rank. The round fails only if none is left.
            if (stage_.Tap(*control)) {
                ++timesTapped_[title];
                steps_ << "tap " + title;
                return;
            }
        }
        throw BadLine("nothing is in reach");
    }

    void LetTimePass() {
        // The bands for restart, away, back and waiting are 1, 2, 3 and 9 numbers wide. From 15 up
        // only the two frames at the end are run, which follow the other cases too.
        const int dice = random_.Range(0, 100);
        if (dice < 1) {
            Run("restart");
        } else if (dice < 3) {
            // The longest absence, 40,000 seconds, is about eleven hours.
            Run("away " + std::to_string(random_.Range(1, 40'000)));
        } else if (dice < 6) {
            Run("back");
        } else if (dice < 15) {
            Run("frames 30 0.25");
        }
        Run("frames 2");
    }

    /// Escape leads home from anywhere, but for the two screens that wait for a tap.
    void GoHome() {
        constexpr int mostSteps = 10;
        for (int step = 0; step < mostSteps; ++step) {
            Look();
            // With nothing in reach the index is -1, for which value gives an empty name, and the
            // way on is then "back".
            const QString front = ScreensInReach(stage_).value(ScreensInReach(stage_).size() - 1);
            if (front == "Navigation.HomeScreen" || front == "Navigation.PlayerDeathScreen") {
                return;
            }
            if (front == startScreen) {
                Run("tap StartTheGame");
            } else if (front == "OfflineManager.OfflineRewardScreen") {
                Run("tap OfflineManager.ClaimOfflineReward");
            } else {
                Run("back");
            }
            Run("frames 2");
        }
        throw BadLine("there is no way home");
    }

    Stage stage_{{}};
    // Without a seed from outside each run draws the same numbers, so a failure can be repeated.
    Random random_{static_cast<std::uint64_t>(Setting("EVERMARCH_SEED", 1))};
    QHash<QString, int> timesTapped_;
    QStringList steps_;
};

TEST_F(RandomTaps, Early) {
    Play("early");
}

TEST_F(RandomTaps, Middle) {
    Play("middle");
}

TEST_F(RandomTaps, Late) {
    Play("late");
}

} // namespace
} // namespace evermarch
