import QtQuick
import Evermarch

// The plate at the foot of a site, no wider than its `title` and the `note` under that.
Plate {
    property alias title: titleLabel
    property alias note: noteAmount
    property var tone: Theme.plainTone
    property bool pressed

    anchors { horizontalCenter: parent?.horizontalCenter; bottom: parent?.bottom; bottomMargin: pressed ? -6 : 0 }
    width: 2 * Math.ceil(lines.width / 2) + 36
    height: titleLabel.height + (noteAmount.visible ? 68 : 20)
    radius: 20
    color: tone[0]
    shade: tone[1]
    lip: pressed ? 2 : 8
    border: 5
    borderColor: Theme.ink

    Column {
        id: lines
        x: 18
        y: 8

        Label {
            id: titleLabel
            anchors.horizontalCenter: parent.horizontalCenter
            // A line, or more where the title may wrap.
            height: Math.max(44, Math.ceil(implicitHeight))
            maximumWidth: 320
            size: Theme.smallText
        }
        Amount {
            id: noteAmount
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            size: Theme.smallText
        }
    }
}
