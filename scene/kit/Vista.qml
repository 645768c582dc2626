import QtQuick
import Evermarch

// The framed picture of a place, to head its sheet. What is put into it lies on top.
Plate {
    property alias picture: art.source

    width: parent?.width ?? 0
    height: 2 * Math.round(width * 0.18)
    radius: 10
    color: Theme.ink

    Picture { id: art; anchors { fill: parent; margins: Theme.line } opaque: true }
}
