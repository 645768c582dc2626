import QtQuick
import Evermarch

// Holds what is seen while the rules show `object`.
Item {
    property alias object: binding.name
    readonly property alias shown: binding.shown

    visible: binding.shown

    SceneObject { id: binding }
}
