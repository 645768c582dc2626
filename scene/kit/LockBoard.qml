import QtQuick
import Evermarch

// What every lock has: while the rules show `object`, a board that takes the taps meant for what
// it covers; and with a `tapAction` or a `tapLocation`, a way that a tap leads, on which the lock
// sinks like a button. What it shows stands on its face, which sinks with it.
Shown {
    id: lock

    // What opens it, in a line or two.
    property string text
    property string tapAction
    property string tapLocation
    // Whether the wheel stops here, or goes on to the list around it.
    property bool keepsWheel: false
    default property alias face: face.data

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = lock.keepsWheel }
    Tappable {
        id: way
        anchors.fill: parent
        visible: action !== ""
        action: lock.tapAction || (lock.tapLocation === "" ? "" : "Navigation.Navigate")
        location: lock.tapLocation
        name: lock.text.replace("\n", " ")
    }
    Board { anchors { fill: parent; topMargin: face.y } }
    Item {
        id: face
        width: parent.width
        height: parent.height
        y: way.containsPress ? 8 : 0
    }
}
