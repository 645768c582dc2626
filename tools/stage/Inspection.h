#pragma once

#include <QStringList>

class QQuickItem;

namespace evermarch {

/// What is wrong with the visible part of a view: controls that are too small for a finger or have
/// no name, texts that are too small or did not fit, and notices that are in the way.
QStringList Blemishes(QQuickItem& root);

/// Collects Qt's warnings from now on, in place of printing them.
void CollectWarnings();
QStringList TakeWarnings();

} // namespace evermarch
