import QtQuick
import Evermarch

// Takes the place of a `tile` while the rules show `object`. Its picture, dimmed, tells what is to
// come, and `text`, in one line or two, what opens it and where. With a `tapAction` or a
// `tapLocation` a tap leads that way.
LockBoard {
    id: lock

    required property TileButton tile
    // A small picture has the lock beside it, not on its corner.
    readonly property bool small: hint.size < 2 * badge.size

    anchors.fill: tile
    keepsWheel: true

    Icon {
        id: hint
        x: (lock.width - size - (lock.small ? badge.size + 8 : 0)) / 2
        y: 14
        size: lock.height - 24 - label.height
        opacity: 0.45
        source: lock.tile.picture
    }
    Icon {
        id: badge
        x: lock.small ? hint.x + hint.width + 8 : hint.x + hint.width + 20 - size
        y: lock.small ? hint.y + (hint.size - size) / 2 : hint.y + hint.size - size
        source: "icons/lock"
    }
    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 10 }
        size: Theme.smallText
        outline: 0
        wrap: true
        text: lock.text
    }
}
