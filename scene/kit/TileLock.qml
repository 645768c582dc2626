import QtQuick
import Evermarch

// Takes the place of a `tile` while the rules show `object`. Its picture, dimmed, tells what is to
// come, and `text`, in one line or two, what opens it and where. With a `tapAction` or a
// `tapLocation` a tap leads that way.
Shown {
    id: lock

    required property TileButton tile
    property alias text: label.text
    property string tapAction
    property string tapLocation

    anchors.fill: tile

    Blocker {}
    Tappable {
        id: way
        anchors.fill: parent
        visible: action !== ""
        action: lock.tapAction || (lock.tapLocation === "" ? "" : "Navigation.Navigate")
        location: lock.tapLocation
        name: label.text.replace("\n", " ")
    }
    Board { anchors { fill: parent; topMargin: face.y } }
    Item {
        id: face

        // A small picture has the lock beside it, not on its corner.
        readonly property bool small: hint.size < 2 * badge.size

        width: parent.width
        height: parent.height
        // Sinks like a button, where it is one.
        y: way.containsPress ? 8 : 0

        Icon {
            id: hint
            x: (parent.width - size - (face.small ? badge.size + 8 : 0)) / 2
            y: 14
            size: parent.height - 24 - label.height
            opacity: 0.45
            source: lock.tile.picture
        }
        Icon {
            id: badge
            x: face.small ? hint.x + hint.width + 8 : hint.x + hint.width + 20 - size
            y: face.small ? hint.y + (hint.size - size) / 2 : hint.y + hint.size - size
            source: "icons/lock"
        }
        Label {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 10 }
            size: Theme.smallText
            outline: 0
            wrap: true
        }
    }
}
