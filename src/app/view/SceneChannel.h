#pragma once

#include "platform/Scene.h"

#include <QObject>

namespace evermarch {

/// What the view was last told of one scene object. It speaks only of real differences, so an
/// object that a frame hides and shows again costs the view nothing.
class SceneChannel : public QObject {
    Q_OBJECT

public:
    SceneChannel(const SceneState& state, QObject* parent);

    const SceneState& Told() const { return told_; }

    /// Takes over the object's state. All channels do that before any announces it, so that QML
    /// never sees half a frame.
    void Update();
    void Announce();
    /// A number that changes in every frame is easier to read, and on the battery, ten times a
    /// second. So a new text waits if the last came only just now, unless more has changed.
    bool TextMayWait(qint64 frame);

signals:
    void shownChanged();
    /// The text, the fill, the position or the scale.
    void contentChanged();

private:
    const SceneState& state_;
    SceneState told_;
    bool shownDiffers_ = false;
    bool contentDiffers_ = false;
    bool textDiffers_ = false;
    qint64 nextTextFrame_ = 0;
};

} // namespace evermarch
