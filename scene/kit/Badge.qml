import QtQuick
import Evermarch

// The red mark on a control's corner that says there is something to do behind it.
Plate {
    // It shows while any of them does.
    property alias objects: any.names
    property alias text: label.text

    anchors { right: parent?.right; top: parent?.top; margins: -10 }
    width: 52
    height: 52
    visible: any.number > 0
    radius: 26
    color: Theme.danger
    border: 5
    borderColor: Theme.ink

    OneOf { id: any }
    Label { id: label; anchors.fill: parent; size: Theme.smallText; outline: 2; text: "!" }
}
