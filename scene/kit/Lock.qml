import QtQuick
import Evermarch

// Covers a control while the rules show `object`, and says in `text` what opens it. With a
// `tapAction` or a `tapLocation` a tap leads that way.
Shown {
    id: lock

    property alias text: label.text
    property string tapAction
    property string tapLocation
    readonly property bool upright: width < 2 * height

    anchors.fill: parent

    // Takes the taps, and leaves the wheel to the list around it.
    MouseArea { anchors.fill: parent }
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
        width: parent.width
        height: parent.height
        // Sinks like a button, where it is one.
        y: way.containsPress ? 8 : 0

        Icon {
            x: lock.upright ? (lock.width - size) / 2 : 24
            y: lock.upright ? lock.height / 2 - size - 8 : (lock.height - size) / 2
            size: lock.upright ? 60 : 72
            source: "icons/lock"
        }
        Label {
            id: label
            x: lock.upright ? 8 : 104
            y: lock.upright ? lock.height / 2 - 14 : 8
            width: lock.width - x - 8
            // Two lines, where the lock is upright.
            height: lock.upright ? Math.min(lock.height / 2 + 8, 96) : lock.height - 16
            size: Theme.smallText
            outline: 0
            wrap: true
        }
    }
}
