import QtQuick
import Evermarch

// A raised plate with a `text`, an `icon` before it, or any content, which sinks when pressed.
Tappable {
    id: button

    property var tone: Theme.plainTone
    property string text
    property string icon
    property int textSize: Theme.text
    // When set, the button is there only while the rules show this object.
    property alias object: binding.name
    default property alias content: face.data
    readonly property int sunk: containsPress ? 8 : 0

    implicitWidth: 300
    implicitHeight: Theme.touch
    visible: binding.name === "" || binding.shown
    name: text

    SceneObject { id: binding }
    Board {
        anchors { fill: parent; topMargin: button.sunk }
        color: button.tone[0]
        shade: button.tone[1]
        lip: 12 - button.sunk
        gloss: true
    }
    Item {
        id: face
        y: button.sunk
        width: button.width
        height: button.height - 10

        Amount {
            anchors.centerIn: parent
            visible: button.text !== ""
            icon: button.icon
            text: button.text
            size: button.textSize
            maximumWidth: button.width - 36
        }
        Icon {
            anchors.centerIn: parent
            visible: button.text === ""
            source: button.icon
            size: 84
        }
    }
}
