import QtQuick
import Evermarch

// Holds what is seen while the rules show `object`.
Item {
    property alias object: binding.name
    readonly property alias shown: binding.shown
    // The object's text: for a lock, the stage that opens it.
    readonly property alias value: binding.text

    visible: binding.shown

    SceneObject { id: binding }
}
