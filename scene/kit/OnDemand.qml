import QtQuick
import Evermarch

// A screen or popup, which exists only while the rules show `object`.
Item {
    property alias object: binding.name
    readonly property alias shown: binding.shown
    // Lets it come a few frames late, so that what opens over it need not wait for it.
    property alias unhurried: loader.asynchronous
    default property alias content: loader.sourceComponent

    anchors.fill: parent
    visible: binding.shown

    SceneObject { id: binding }
    Loader {
        id: loader
        anchors.fill: parent
        visible: status === Loader.Ready
        active: binding.shown || Game.wholeScene
    }
}
