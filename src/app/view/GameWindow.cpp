#include "view/GameWindow.h"

#include "platform/Platform.h"
#include "view/GameBridge.h"
#include "view/Reach.h"

#include <QAnimationDriver>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>

namespace evermarch {

/// Moves QML's animations with the game's frames. On a timer of their own they would have the
/// software renderer draw twice for each frame.
class AnimationClock : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    void Advance(float seconds) {
        if (isRunning()) {
            milliseconds_ += seconds * 1000;
            advance();
        }
    }
    qint64 elapsed() const override { return static_cast<qint64>(milliseconds_); }

private:
    void start() override {
        milliseconds_ = 0;
        QAnimationDriver::start();
    }

    double milliseconds_ = 0;
};

GameWindow::GameWindow(Controller& controller, Platform& platform, bool wholeScene)
    : screenManager_(platform.log), bridge_(&GameBridge::In(*engine())) {
    if (rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        animationClock_ = new AnimationClock(this);
        animationClock_->install();
    }
    bridge_->Attach(controller, platform.scene, wholeScene);
    // Qt takes a finger's second quick tap for a double click, and the control then loses it.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    setTitle("Evermarch");
    setColor(Qt::black);
    engine()->addImportPath("qrc:/");
    setSource(QUrl("qrc:/Evermarch/Main.qml"));
    connect(this, &QWindow::screenChanged, this, &GameWindow::FitCanvas);
}

GameWindow::~GameWindow() {
    // The items go before the bridge that they listen to.
    setSource({});
}

void GameWindow::ChooseRenderer() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // OpenGL would still start without a render device, emulated at several times the cost.
    const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if (!hasGpu && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        setGraphicsApi(QSGRendererInterface::Software);
    }
#endif
}

void GameWindow::FrameDone(float seconds) {
    bridge_->FrameDone();
    AdvanceAnimations(seconds);
}

void GameWindow::AdvanceAnimations(float seconds) {
    if (animationClock_ != nullptr) {
        animationClock_->Advance(seconds);
    }
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QQuickView::resizeEvent(event);
    FitCanvas();
}

void GameWindow::FitCanvas() {
    QQuickItem* root = rootObject();
    Canvas canvas{static_cast<float>(width()), static_cast<float>(height())};
    screenManager_.Fit(root == nullptr ? nullptr : &canvas);
    if (root == nullptr || size().isEmpty()) {
        return;
    }
    // A float, as in the renderer's matrices: the sprites then land on exactly their pixels.
    const float scale = canvas.width / static_cast<float>(root->width());
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setScale(scale);
    // The root's parent moves, since the view snaps to the root's own size whenever the root does.
    const QPointF spare(width() - canvas.width, height() - canvas.height);
    contentItem()->setPosition(spare.toPoint() / 2);
    bridge_->SetPixelScale(scale * effectiveDevicePixelRatio());
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
        QQuickView::keyPressEvent(event);
        return;
    }
    // With nothing to close, a phone's Back leaves the app as usual.
    event->setAccepted(event->isAutoRepeat() || PressTopCloseButton());
}

bool GameWindow::PressTopCloseButton() {
    const QList<QQuickItem*> controls = ControlsOf(*contentItem());
    const auto top = std::find_if(controls.rbegin(), controls.rend(), [](QQuickItem* control) {
        return control->property("closes").toBool() && PointInReach(*control);
    });
    return top != controls.rend() && QMetaObject::invokeMethod(*top, "activate");
}

} // namespace evermarch
