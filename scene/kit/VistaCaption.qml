import QtQuick
import Evermarch

// A line of text along the lower edge of a `Vista`.
Rectangle {
    property alias object: label.object
    property alias text: label.text
    property alias value: label.value

    anchors { left: parent?.left; right: parent?.right; bottom: parent?.bottom; margins: Theme.line }
    height: 60
    color: Theme.shadow

    Label { id: label; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } size: Theme.smallText }
}
