#pragma once

#include <QObject>
#include <QPointF>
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
    Q_PROPERTY(QPointF offset READ Offset NOTIFY offsetChanged)
    Q_PROPERTY(qreal scale READ Scale NOTIFY scaleChanged)

public:
    using QObject::QObject;

    QString Name() const { return name_; }
    void SetName(const QString& name);

    bool IsShown() const;
    QString GetText() const { return text_; }
    qreal Fill() const { return fill_; }
    QPointF Offset() const { return offset_; }
    qreal Scale() const { return scale_; }

signals:
    void nameChanged();
    void shownChanged();
    void textChanged();
    void fillChanged();
    void offsetChanged();
    void scaleChanged();

private:
    void TakeContentIfSeen();
    void TakeContent();

    QString name_;
    SceneChannel* channel_ = nullptr;
    QQuickItem* holder_ = nullptr;
    QString text_;
    qreal fill_ = 0;
    QPointF offset_;
    qreal scale_ = 1;
};

} // namespace evermarch
