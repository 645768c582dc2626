import QtQuick
import Evermarch

// Covers a control while the rules show `object`, and says in `text` what opens it. With a
// `tapAction` or a `tapLocation` a tap leads that way.
LockBoard {
    id: lock

    readonly property bool upright: width < 2 * height

    anchors.fill: parent

    Icon {
        x: lock.upright ? (lock.width - size) / 2 : 24
        y: lock.upright ? lock.height / 2 - size - 8 : (lock.height - size) / 2
        size: lock.upright ? 60 : 72
        source: "icons/lock"
    }
    Label {
        x: lock.upright ? 8 : 104
        y: lock.upright ? lock.height / 2 - 14 : 8
        width: lock.width - x - 8
        // Two lines, where the lock is upright.
        height: lock.upright ? Math.min(lock.height / 2 + 8, 96) : lock.height - 16
        size: Theme.smallText
        outline: 0
        wrap: true
        text: lock.text
    }
}
