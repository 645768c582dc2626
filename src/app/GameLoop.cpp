/*
 * Drives the game from a single-shot timer: each timeout looks for a gap in wall-clock time, runs
 * the frames that are due and sets the timer for the next deadline. Frame times come from the
 * stopwatch, while the UTC clock serves only to notice sleep. Changes of window visibility and of
 * the app's state meet in SetPaused, which stops the timer or starts the timekeeping afresh, so
 * that a pause does not count as frame time.
 */
#include "GameLoop.h"

#include "game/Controller.h"
#include "platform/Platform.h"
#include "view/GameWindow.h"

#include <QGuiApplication>

namespace evermarch {
namespace {

/// More wall-clock time than this between two frames means that the machine slept.
constexpr double sleepSeconds = 5;
/// Waking the processor costs more than a frame does, so the battery saver runs several in one go.
constexpr int batterySaverBatch = 10;

} // namespace

GameLoop::GameLoop(Controller& controller, Platform& platform, GameWindow& window)
    : controller_(controller), platform_(platform), window_(window),
      batterySaver_(platform.scene.Object("Navigation.BatterySaveScreen")),
      lastFrameUtc_(platform.clock.Now().Utc()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameLoop::RunFrames);
    connect(&window, &QWindow::visibilityChanged, this, &GameLoop::FollowAppState);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameLoop::FollowAppState);
    // Quitting counts as a pause, so a running game still gets its Pause call.
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { SetPaused(true); });
    stopwatch_.start();
    timer_.start(0);
}

void GameLoop::RunFrames() {
    NoticeSleep();
    const double now = static_cast<double>(stopwatch_.nsecsElapsed()) / 1e9;
    // framesDue_ still holds the number planned by the last run, so the elapsed time is shared
    // out: 0.5 s for a batch of 10 makes ten steps of 0.05 s, unless longestFrame is less.
    const float seconds =
        std::min(static_cast<float>((now - lastFrame_) / framesDue_), FrameTime::longestFrame);
    lastFrame_ = now;
    for (int frame = 0; frame < framesDue_; ++frame) {
        controller_.Frame(seconds);
        window_.FrameDone(seconds);
    }
    framesDue_ = batterySaver_.IsShown() ? batterySaverBatch : 1;

    // The timer knows only whole milliseconds; aiming at deadlines keeps the average rate exact.
    const double period = static_cast<double>(framesDue_) / platform_.time.targetFrameRate;
    // At 60 frames a second and a deadline of 1.000 s, a frame at 1.004 s is followed by one due
    // at 1.0167 s, so small delays do not add up. At 1.100 s the next is due at 1.1083 s, without
    // a burst to catch up.
    nextFrame_ = std::max(nextFrame_ + period, now + period / 2);
    timer_.start(
        std::max(0, qRound(nextFrame_ * 1000 - static_cast<double>(stopwatch_.elapsed()))));
}

void GameLoop::NoticeSleep() {
    const DateTime now = platform_.clock.Now().Utc();
    if (now.SecondsSince(std::exchange(lastFrameUtc_, now)) > sleepSeconds) {
        controller_.WakeFromSleep();
    }
}

void GameLoop::FollowAppState() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    SetPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
              window_.visibility() == QWindow::Minimized ||
              window_.visibility() == QWindow::Hidden);
}

void GameLoop::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) {
        return;
    }
    if (paused) {
        timer_.stop();
        // Resuming overwrites lastFrameUtc_, so a sleep before this point must be noticed now.
        NoticeSleep();
        controller_.Pause();
    } else {
        controller_.Resume();
        lastFrameUtc_ = platform_.clock.Now().Utc();
        stopwatch_.restart();
        lastFrame_ = nextFrame_ = 0;
        framesDue_ = 1;
        timer_.start(0);
    }
}

} // namespace evermarch
