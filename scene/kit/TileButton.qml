import QtQuick
import Evermarch

// A button with a large picture over a short caption.
Button {
    id: button

    property string picture
    property alias caption: label.text

    implicitWidth: 164
    implicitHeight: 164
    name: caption

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        size: parent.height - 62
        source: button.picture
    }
    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        size: Theme.smallText
    }
}
