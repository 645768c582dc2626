#pragma once

#include "view/SpriteCache.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace evermarch {

class Controller;
class Scene;
class SceneChannel;
struct SceneState;

/// The one door between QML and the rules: presses go in, changes of the scene come out.
class GameBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON
    /// True in the test that builds every screen at once, shown or not.
    Q_PROPERTY(bool wholeScene READ WholeScene CONSTANT)

public:
    using QObject::QObject;

    static GameBridge& In(QQmlEngine& engine);
    /// The bridge of the engine that made `object`.
    static GameBridge& Of(const QObject& object);

    void Attach(Controller& controller, Scene& scene, bool wholeScene);
    bool WholeScene() const { return wholeScene_; }

    /// Runs "Class.Action". Nothing is pressed before the first frame has computed the prices.
    Q_INVOKABLE void press(const QString& action, const QString& location = {});
    /// Fills an input field of the scene.
    Q_INVOKABLE void type(const QString& object, const QString& text);
    /// An on-screen keyboard holds back the word that is being typed until it is asked for it.
    Q_INVOKABLE static void commitInput();
    /// Object names for a numbered family: ("A.weapon", 10, "Home") gives "A.weapon1Home" and on.
    Q_INVOKABLE static QStringList family(const QString& before, int count,
                                          const QString& after = {});
    /// The same for names that differ in a word.
    Q_INVOKABLE static QStringList variants(const QString& before, const QStringList& words,
                                            const QString& after = {});

    void FrameDone();
    /// Tells QML what differs from what it was last told.
    void Publish();

    /// Nothing, and a warning, for a name that the rules do not use.
    SceneChannel* Channel(const QString& name);
    QStringList NamesInView() const;

    /// Device pixels for one canvas unit.
    qreal PixelScale() const { return pixelScale_; }
    void SetPixelScale(qreal scale);
    SpriteCache& Sprites() { return sprites_; }

signals:
    void frameDone();
    void pixelScaleChanged();

private:
    /// Like `Publish`, but with `patient` it holds back the texts that change too fast to be read.
    void Tell(bool patient);

    Controller* controller_ = nullptr;
    Scene* scene_ = nullptr;
    bool wholeScene_ = false;
    qint64 frames_ = 0;
    qreal pixelScale_ = 1;
    QHash<const SceneState*, SceneChannel*> channels_;
    QList<SceneChannel*> heldBack_;
    SpriteCache sprites_;
};

} // namespace evermarch
