#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace evermarch {

class SceneChannel;

/// One object of the scene, for QML: `SceneObject { name: "BattleManager.Enemy" }`.
///
/// `shown` is always current. The other properties rest while the item that holds the binding is
/// out of sight, and catch up when it returns.
class SceneBinding : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneObject)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(qreal fill READ Fill NOTIFY fillChanged)
    /// The object's position in QML's directions: y points down.
    /// Two numbers, since each reading of a point would leave garbage to collect.
    Q_PROPERTY(qreal x READ X NOTIFY xChanged)
    Q_PROPERTY(qreal y READ Y NOTIFY yChanged)
    Q_PROPERTY(qreal scale READ Scale NOTIFY scaleChanged)

public:
    using QObject::QObject;

    QString Name() const { return name_; }
    void SetName(const QString& name);

    bool IsShown() const;
    QString GetText() const { return text_; }
    qreal Fill() const { return fill_; }
    qreal X() const { return x_; }
    qreal Y() const { return y_; }
    qreal Scale() const { return scale_; }

signals:
    void nameChanged();
    void shownChanged();
    void textChanged();
    void fillChanged();
    void xChanged();
    void yChanged();
    void scaleChanged();

private:
    void TakeContentIfSeen();
    void TakeContent();

    QString name_;
    SceneChannel* channel_ = nullptr;
    QQuickItem* holder_ = nullptr;
    QString text_;
    qreal fill_ = 0;
    qreal x_ = 0;
    qreal y_ = 0;
    qreal scale_ = 1;
};

} // namespace evermarch
