import QtQuick
import Evermarch

// A screen in place of the home view, which rests meanwhile. It must paint the whole canvas.
Item {
    // Where notices may stand on it; without one they stand at its foot, above the footer, and it
    // must give way to them there.
    property alias noticeSpot: cover.spot
    property alias noticeFloor: cover.floor
    // A sheet or popup lies over it, which alone shows a way out.
    readonly property alias beneath: cover.beneath

    anchors.fill: parent

    Cover { id: cover; whole: true; floor: Theme.canvasHeight - Theme.footerHeight - Theme.gap }
}
