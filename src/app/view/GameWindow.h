#pragma once

#include "core/ScreenManager.h"

#include <QQuickView>

namespace evermarch {

class AnimationClock;
class Controller;
class GameBridge;
struct Platform;

/// The window that shows one game: the scene on a 9:16 canvas, scaled to fit and centred.
class GameWindow : public QQuickView {
public:
    /// With `wholeScene` every screen is built at once, shown or not.
    GameWindow(Controller& controller, Platform& platform, bool wholeScene = false);
    ~GameWindow() override;

    /// Takes the software renderer unless there is a real GPU. Call it before any window exists.
    static void ChooseRenderer();

    /// Shows what the frame that has just run changed, and moves the animations on with it.
    void FrameDone(float seconds);
    void AdvanceAnimations(float seconds);

    GameBridge& Bridge() const { return *bridge_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCanvas();
    bool PressTopCloseButton();

    ScreenManager screenManager_;
    GameBridge* bridge_;
    AnimationClock* animationClock_ = nullptr;
};

} // namespace evermarch
