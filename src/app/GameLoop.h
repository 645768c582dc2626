#pragma once

#include "platform/DateTime.h"
#include "platform/Scene.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace evermarch {

class Controller;
class GameWindow;
struct Platform;

/// Runs the game's frames at its own rate, whatever the display's, and pauses it while the app is
/// minimised or suspended.
class GameLoop : public QObject {
public:
    GameLoop(Controller& controller, Platform& platform, GameWindow& window);

private:
    void RunFrames();
    void NoticeSleep();
    void FollowAppState();
    void SetPaused(bool paused);

    Controller& controller_;
    Platform& platform_;
    GameWindow& window_;
    SceneObject batterySaver_;
    QTimer timer_;
    QElapsedTimer stopwatch_;
    /// Seconds on the stopwatch.
    double lastFrame_ = 0;
    double nextFrame_ = 0;
    DateTime lastFrameUtc_;
    int framesDue_ = 1;
    bool paused_ = false;
};

} // namespace evermarch
