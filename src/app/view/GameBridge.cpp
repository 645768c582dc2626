/*
 * Connects the QML scene with the game's rules. Presses and typed text go in to the controller and
 * the scene, and changes come back through one SceneChannel for each object that QML has asked
 * for. Tell collects the channels whose state changed and announces them, or holds some back for a
 * later call. Attach must come before frames, publishing and lookups, which use the pointers it
 * sets.
 */
#include "view/GameBridge.h"

#include "game/Controller.h"
#include "view/SceneChannel.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QVarLengthArray>

// Written by the build.
void qml_register_types_Evermarch();

namespace evermarch {

// The types are registered once per process, by the static's initialiser; each engine then has its
// own bridge.
GameBridge& GameBridge::In(QQmlEngine& engine) {
    // The bridge is needed before the scene's first import would register it.
    static const int type = [] {
        qml_register_types_Evermarch();
        return qmlTypeId("Evermarch", 1, 0, "Game");
    }();
    return *engine.singletonInstance<GameBridge*>(type);
}

GameBridge& GameBridge::Of(const QObject& object) {
    return In(*qmlEngine(&object));
}

void GameBridge::Attach(Controller& controller, Scene& scene, bool wholeScene) {
    controller_ = &controller;
    scene_ = &scene;
    wholeScene_ = wholeScene;
}

void GameBridge::press(const QString& action, const QString& location) {
    // Presses are dropped until the first frame is done.
    if (frames_ == 0) {
        return;
    }
    if (!controller_->Press(action.toStdString(), location.toStdString())) {
        qWarning("The scene presses \"%s\", which is no action", qUtf8Printable(action));
    }
    Tell(true);
}

void GameBridge::type(const QString& object, const QString& text) {
    // An unknown name gets a warning from Channel, and its text is dropped.
    if (Channel(object) != nullptr) {
        scene_->Object(object.toStdString()).SetText(text.toStdString());
    }
}

void GameBridge::commitInput() {
    QGuiApplication::inputMethod()->commit();
}

// Numbers start at 1: "Slot", 3 and "A" give Slot1A, Slot2A and Slot3A, and a count of 0 gives an
// empty list.
QStringList GameBridge::family(const QString& before, int count, const QString& after) {
    QStringList names;
    for (int number = 1; number <= count; ++number) {
        names << before + QString::number(number) + after;
    }
    return names;
}

QStringList GameBridge::variants(const QString& before, const QStringList& words,
                                 const QString& after) {
    QStringList names;
    for (const QString& word : words) {
        names << before + word + after;
    }
    return names;
}

void GameBridge::FrameDone() {
    ++frames_;
    Tell(true);
    emit frameDone();
}

void GameBridge::Publish() {
    Tell(false);
}

void GameBridge::Tell(bool patient) {
    // The held channels are copied and the list emptied first, because the loop below may hold the
    // same ones back again.
    QVarLengthArray<SceneChannel*, 256> touched(heldBack_.begin(), heldBack_.end());
    heldBack_.clear();
    scene_->TakeTouched([&](const SceneState& state) {
        // Uses value rather than the index operator, which would add a null entry for a state
        // without a channel; NamesInView follows every pointer in the map.
        if (SceneChannel* channel = channels_.value(&state)) {
            channel->Update();
            touched.append(channel);
        }
    });
    // What the rules showed last lies on top, and so comes first: a screen beneath it may then
    // take its time.
    std::reverse(touched.begin(), touched.end());
    // With A held back and B, then C touched, the order is C, B, A. A channel that was held and
    // touched again appears twice, so the check below keeps it from being held twice.
    for (SceneChannel* channel : touched) {
        if (!patient || !channel->TextMayWait(frames_)) {
            channel->Announce();
        } else if (!heldBack_.contains(channel)) {
            heldBack_ << channel;
        }
    }
}

SceneChannel* GameBridge::Channel(const QString& name) {
    const SceneState* state = scene_->Find(name.toStdString());
    if (state == nullptr) {
        qWarning("The scene shows \"%s\", which the rules do not use", qUtf8Printable(name));
        return nullptr;
    }
    // A reference into the map, so the new channel is stored by the assignment below. The key is
    // the state's address, which must therefore stay the same.
    SceneChannel*& channel = channels_[state];
    if (channel == nullptr) {
        channel = new SceneChannel(*state, this);
    }
    return channel;
}

QStringList GameBridge::NamesInView() const {
    QStringList names;
    for (const SceneChannel* channel : channels_) {
        names << QString::fromStdString(channel->Told().name);
    }
    return names;
}

void GameBridge::SetPixelScale(qreal scale) {
    if (scale != pixelScale_) {
        pixelScale_ = scale;
        // The sprites go before the signal, so that whoever answers it finds none from the old
        // scale.
        sprites_.Clear();
        emit pixelScaleChanged();
    }
}

} // namespace evermarch
