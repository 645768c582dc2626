import QtQuick
import Evermarch

// A screen in place of the home view, which rests meanwhile. It must paint the whole canvas.
Item {
    // A sheet or popup lies over it, which alone shows a way out.
    readonly property alias beneath: cover.beneath

    anchors.fill: parent

    Cover { id: cover; whole: true }
}
