#pragma once

#include <QStringList>

class QQuickItem;

namespace evermarch {

class Stage;

/// Whether the item is of that QML type of the scene.
bool IsA(const QQuickItem& item, const char* type);

// A screen or popup is an `OnDemand`, and goes by the name of its object. All lists are in the
// order of drawing.

/// Those that have been built, shown or not.
QStringList AllScreens(Stage& stage);
QStringList ShownScreens(Stage& stage);
/// Those that have a control in reach. The last is the one in front.
QStringList ScreensInReach(Stage& stage);

QString TitleOf(const QQuickItem& control);
/// A bad line if a control beneath the top sheet or popup can be tapped.
void LookBehindTheModal(Stage& stage);

} // namespace evermarch
