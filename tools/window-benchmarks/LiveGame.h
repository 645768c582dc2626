#pragma once

#include "GameLoop.h"
#include "SystemMusic.h"
#include "SystemServices.h"
#include "disk/DiskFiles.h"
#include "game/Controller.h"
#include "platform/Platform.h"
#include "view/GameWindow.h"

#include <QTemporaryDir>

namespace evermarch {

/// A data folder whose save is one of the prepared records.
class PreparedFolder : public QTemporaryDir {
public:
    explicit PreparedFolder(const QString& record);
};

/// The game as the player runs it, with the real clock, disk and frame loop, on the home view of a
/// window of 540 x 960.
class LiveGame {
public:
    explicit LiveGame(const QString& record);

    /// Lets the game run, and gives the frames that it ran.
    int Play(double seconds);
    void Go(const QString& location);
    /// Returns when the window has been drawn anew.
    void AwaitPicture();
    QStringList Locations() const;

private:
    PreparedFolder folder_;
    SystemClock clock_;
    DiskFiles files_{folder_.path().toStdString()};
    SystemMusic music_;
    SystemDevice device_;
    SystemLog log_;
    Platform platform_{clock_, files_, music_, device_, log_, Random(1)};
    Controller controller_{platform_};
    GameWindow window_{controller_, platform_};
    GameLoop loop_{controller_, platform_, window_};
};

} // namespace evermarch
