import QtQuick
import Evermarch

// The level timer of a training or a pet, with the `level` reached.
Bar {
    property alias level: reached.name
    property bool full

    width: parent?.width ?? 0
    text: "Level " + reached.text
    fillColor: full ? Theme.goldShade : Theme.sky

    SceneObject { id: reached }
}
