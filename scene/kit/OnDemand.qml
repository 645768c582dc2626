import QtQuick
import Evermarch

// A screen or popup, which exists only while the rules show `object`.
Item {
    id: screen

    property alias object: binding.name
    // A second reason to be there.
    property bool needed: false
    readonly property bool shown: binding.shown || needed
    // Lets it come a few frames late, so that what opens over it need not wait for it.
    property alias unhurried: loader.asynchronous
    default property alias content: loader.sourceComponent

    anchors.fill: parent
    visible: shown

    SceneObject { id: binding }
    Loader {
        id: loader
        anchors.fill: parent
        visible: status === Loader.Ready
        active: screen.shown || Game.wholeScene
    }
}
