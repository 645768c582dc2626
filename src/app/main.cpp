/*
 * Builds the program in the order its parts need: options and the claim on the data folder first,
 * then the application, the services, the controller, the window and the loop. All are locals of
 * one function, so they are destroyed in reverse, the loop before the window and controller it
 * refers to. An exception on the way ends in a message and exit code 1.
 */
#include "GameLoop.h"
#include "Options.h"
#include "QuitOnSignal.h"
#include "SystemMusic.h"
#include "SystemServices.h"
#include "Tuning.h"
#include "disk/DataFolder.h"
#include "disk/DiskFiles.h"
#include "game/Controller.h"
#include "platform/Platform.h"
#include "view/GameWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QScreen>

#include <iostream>

namespace evermarch {
namespace {

/// The command line is read before the display is opened, so that `--help` works without one.
Options ReadOptions(int argc, char** argv) {
    // Qt allows one application object at a time; this one is gone before Play makes its own.
    const QCoreApplication commandLine(argc, argv);
    return Options::Parse(QCoreApplication::arguments());
}

void ShowUpright(GameWindow& window) {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    window.showFullScreen();
#else
    // In steps of 9 by 16 pixels, with room left for the title bar.
    const QRect desktop = window.screen()->availableGeometry();
    // A free area of 1920 by 1080 gives min(213, 60) = 60 steps, a window of 540 by 960.
    const int steps = std::min(desktop.width() / 9, desktop.height() * 9 / 10 / 16);
    QRect place(0, 0, 9 * steps, 16 * steps);
    place.moveCenter(desktop.center());
    window.setGeometry(place);
    window.setMinimumSize({180, 320});
    window.show();
#endif
}

int Play(int argc, char** argv) {
    QCoreApplication::setApplicationName("evermarch");
    QCoreApplication::setApplicationVersion(EVERMARCH_VERSION);
    const Options options = ReadOptions(argc, argv);
    // Declared before everything that saves, so the lock is held until those objects are gone.
    const DataFolder folder(options.dataFolder);

    TuneRuntime();
    const QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("evermarch");
    QGuiApplication::setWindowIcon(QIcon(":/art/brand/app-icon.svg"));
    QuitOnSignal();

    SystemClock clock;
    DiskFiles files(options.dataFolder);
    SystemMusic music;
    SystemDevice device;
    SystemLog log;
    Platform platform{clock,           files, music,
                      device,          log,   Random(QRandomGenerator::system()->generate64()),
                      options.settings};
    Controller controller(platform);

    // Qt settles on a renderer with the first window, so the choice must come before it.
    GameWindow::ChooseRenderer();
    GameWindow window(controller, platform);
    if (window.status() != QQuickView::Ready) {
        throw std::runtime_error("The scene did not load.");
    }
    ShowUpright(window);
    // The loop's timer is already started here, but it first fires inside exec.
    const GameLoop loop(controller, platform, window);
    return QGuiApplication::exec();
}

} // namespace
} // namespace evermarch

int main(int argc, char** argv) {
    try {
        return evermarch::Play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "evermarch: " << error.what() << '\n';
        return 1;
    }
}
