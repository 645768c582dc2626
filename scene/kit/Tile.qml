import QtQuick
import Evermarch

// A picture on a coloured square.
Plate {
    property alias picture: art.source

    implicitWidth: 176
    implicitHeight: 176
    color: Theme.sky
    border: Theme.line
    borderColor: Theme.ink

    Picture { id: art; anchors { fill: parent; margins: 16 } }
}
