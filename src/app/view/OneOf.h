#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace evermarch {

class SceneChannel;

/// Tells which of several objects is shown, so that one item can draw a whole family.
class OneOf : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names READ Names WRITE SetNames NOTIFY namesChanged)
    /// Counts from 1, and is 0 while none is shown. Of several, the last lies on top and counts.
    Q_PROPERTY(int number READ Number NOTIFY numberChanged)

public:
    using QObject::QObject;

    QStringList Names() const { return names_; }
    void SetNames(const QStringList& names);
    int Number() const { return number_; }

signals:
    void namesChanged();
    void numberChanged();

private:
    void Choose();

    QStringList names_;
    QList<SceneChannel*> channels_;
    int number_ = 0;
};

} // namespace evermarch
