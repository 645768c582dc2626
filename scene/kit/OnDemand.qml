import QtQuick
import Evermarch

// A screen or popup, which exists only while the rules show `object`.
Item {
    property alias object: binding.name
    readonly property alias shown: binding.shown
    default property alias content: loader.sourceComponent

    anchors.fill: parent
    visible: binding.shown

    SceneObject { id: binding }
    Loader {
        id: loader
        anchors.fill: parent
        active: binding.shown || Game.wholeScene
    }
}
