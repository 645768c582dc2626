/*
 * Finds the screens of the window and what can be tapped on them by walking its items in the order
 * of drawing. The three lists share one walk and differ only in the test each screen must pass.
 * The search for leaks behind a modal takes the same items from the back, starting at the topmost
 * visible popup or sheet.
 */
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
    // Qt names a type defined in QML by its name, this suffix and a number. With the suffix
    // included, "Popup" matches Popup_QMLTYPE_12 but not PopupTitle_QMLTYPE_3.
    const QByteArray prefix = QByteArray(type) + "_QMLTYPE";
    // The base classes are searched too, so a type built upon the one asked for also counts.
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
        // One reachable control is enough, so a screen that is partly covered is still listed.
        return std::ranges::any_of(ControlsOf(screen),
                                   [](QQuickItem* one) { return PointInReach(*one).has_value(); });
    });
}

QString TitleOf(const QQuickItem& control) {
    // A property that a control lacks gives an empty text, so the title always has three parts.
    // Controls that agree in all of them cannot be told apart by it.
    return QStringList{control.property("action").toString(),
                       control.property("location").toString(),
                       '"' + control.property("name").toString() + '"'}
        .join(' ');
}

void LookBehindTheModal(Stage& stage) {
    const QList<QQuickItem*> items = ItemsOf(*stage.Window().contentItem());
    // Searching from the back finds the modal that was drawn last, which is the one on top.
    const auto modal = std::find_if(items.rbegin(), items.rend(), [](const QQuickItem* item) {
        return item->isVisible() && (IsA(*item, "Popup") || IsA(*item, "Sheet"));
    });
    // The walk goes on towards what was drawn earlier, so controls drawn after the modal, such as
    // its own, are left out. Without a modal it starts at the end and checks nothing.
    for (auto beneath = modal; beneath != items.rend(); ++beneath) {
        if (IsA(**beneath, "Tappable") && PointInReach(**beneath)) {
            throw BadLine(TitleOf(**beneath).toStdString() + " is in reach through a modal");
        }
    }
}

} // namespace evermarch
