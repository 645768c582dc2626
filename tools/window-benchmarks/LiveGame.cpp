/*
 * Prepares a data folder through a script and drives the game's window on it. The constructor
 * returns only once the game has been started and drawn. Play and AwaitPicture each block the
 * caller in an event loop of their own, in which the window's events are handled.
 */
#include "LiveGame.h"

#include "script/Script.h"
#include "view/GameBridge.h"

#include <QEventLoop>

#include <iostream>

namespace evermarch {

PreparedFolder::PreparedFolder(const QString& record) {
    Playthrough play(1, path().toStdString());
    Script script(play, std::cout);
    script.RunLine("record " + record.toStdString());
    play.Game().Pause();
    // It holds the script's time, from which the game would count an absence.
    std::filesystem::remove(std::filesystem::path(path().toStdString()) / Preferences::fileName);
}

LiveGame::LiveGame(const QString& record) : folder_(record) {
    window_.resize(540, 960);
    window_.show();
    AwaitPicture();
    Play(0.5);
    Go("StartTheGame");
    AwaitPicture();
    Play(0.5);
}

int LiveGame::Play(double seconds) {
    int frames = 0;
    QEventLoop events;
    // The loop is also the context of the connection, so the counting ends when Play returns and
    // its local counter goes away.
    QObject::connect(&window_.Bridge(), &GameBridge::frameDone, &events, [&] { ++frames; });
    QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &events, &QEventLoop::quit);
    events.exec();
    return frames;
}

void LiveGame::Go(const QString& location) {
    window_.Bridge().press("Navigation.Navigate", location);
}

void LiveGame::AwaitPicture() {
    QEventLoop events;
    // Connected before the update is asked for, so that the swap cannot be missed.
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &events, &QEventLoop::quit);
    window_.update();
    events.exec();
}

QStringList LiveGame::Locations() const {
    QStringList names;
    for (const std::string_view name : controller_.Locations()) {
        names << QString::fromUtf8(name);
    }
    return names;
}

} // namespace evermarch
