import QtQuick
import Evermarch

// Takes the place of a `tile` while the rules show `object`. Its picture, dimmed, tells what is to
// come, and `text` what opens it.
Shown {
    id: lock

    required property TileButton tile
    property alias text: label.text

    anchors.fill: tile

    Blocker {}
    Board { anchors.fill: parent }
    Icon {
        id: hint
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: parent.height - 66
        opacity: 0.45
        source: lock.tile.picture
    }
    Icon { anchors { right: hint.right; bottom: hint.bottom; rightMargin: -20 } source: "icons/lock" }
    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 10 }
        size: Theme.smallText
        outline: 0
    }
}
