#include "Screens.h"

#include "stage/Stage.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QQuickItem>

namespace evermarch {
namespace {

template <typename Test>
QStringList ScreensThat(Stage& stage, Test test) {
    QStringList names;
    for (QQuickItem* item : ItemsOf(*stage.Window().contentItem())) {
        if (IsA(*item, "OnDemand") && test(*item)) {
            names << item->property("object").toString();
        }
    }
    return names;
}

} // namespace

bool IsA(const QQuickItem& item, const char* type) {
    const QByteArray prefix = QByteArray(type) + "_QMLTYPE";
    for (const QMetaObject* kind = item.metaObject(); kind != nullptr; kind = kind->superClass()) {
        if (QByteArrayView(kind->className()).startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

QStringList AllScreens(Stage& stage) {
    return ScreensThat(stage, [](QQuickItem&) { return true; });
}

QStringList ShownScreens(Stage& stage) {
    return ScreensThat(stage, [](QQuickItem& screen) { return screen.isVisible(); });
}

QStringList ScreensInReach(Stage& stage) {
    return ScreensThat(stage, [](QQuickItem& screen) {
        return std::ranges::any_of(ControlsOf(screen),
                                   [](QQuickItem* one) { return PointInReach(*one).has_value(); });
    });
}

} // namespace evermarch
