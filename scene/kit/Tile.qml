import QtQuick
import Evermarch

// A picture on a coloured square.
Board {
    property alias picture: art.source

    implicitWidth: 176
    implicitHeight: 176
    color: Theme.sky

    Picture { id: art; anchors { fill: parent; margins: 16 } }
}
