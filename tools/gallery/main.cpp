#include "stage/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>
#include <set>

namespace fs = std::filesystem;

/// gallery DIR [SCRIPT...] plays the scripts, by default all in pictures/, whose `shot` lines
/// write to DIR. The tests of the window are such scripts too, played on a real display.
int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: gallery DIR [SCRIPT...]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    try {
        std::set<fs::path> scripts(argv + 2, argv + argc);
        if (scripts.empty()) {
            scripts.insert(fs::directory_iterator(GALLERY_SCRIPTS), fs::directory_iterator());
        }
        fs::create_directories(argv[1]);
        evermarch::Stage stage(argv[1]);
        for (const fs::path& script : scripts) {
            stage.RunFile(script);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 2;
    }
}
