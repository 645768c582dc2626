#pragma once

#include "script/Script.h"
#include "stage/Pointer.h"

#include <QImage>
#include <QList>

class QQuickItem;

namespace evermarch {

class GameWindow;

/// A scripted game in the real window. It adds the lines that need one (see tools/README.md), and
/// turns any warning of Qt or QML into a bad line.
class Stage final : private Playthrough::Spectator {
public:
    /// `pictures` is the folder that `shot` writes to.
    explicit Stage(std::filesystem::path pictures, bool wholeScene = false);
    ~Stage() override;

    /// Plays a script, from a new game.
    void RunFile(const std::filesystem::path& file);

    /// Lets the view catch up with the rules and finish what it is animating.
    void Settle();
    /// Scrolls the control into reach as a finger would, and taps it. False if it stays out of it.
    bool Tap(QQuickItem& control);
    GameWindow& Window();

    Playthrough play;
    Script script;
    Pointer pointer;

private:
    void GameStarted() override {}
    void FrameDone(float seconds) override;
    void GameEnding() override;

    void AddLines();
    /// The visible controls that "Class.Action [LOCATION]", a location or a name in quotes means.
    QList<QQuickItem*> ControlsMeant(Words& words);
    bool ScrollIntoReach(QQuickItem& control);
    void AddPictureLines();
    QImage Shoot();
    /// A blemish in the window is a bad line.
    void Inspect();
    void Write(const QImage& picture, std::string_view name) const;

    std::filesystem::path pictures_;
    QList<QImage> clippings_;
    bool wholeScene_;
    bool hadFrame_ = false;
    std::unique_ptr<GameWindow> window_;
};

} // namespace evermarch
