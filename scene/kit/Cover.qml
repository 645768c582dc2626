import QtQuick
import Evermarch

// The ground of a screen, sheet or popup: nothing beneath it can be tapped.
Blocker {
    id: cover

    property bool whole: false
    property bool shaded: false
    // Where that which stands on it begins, from the top of the canvas.
    property real edge: Theme.headerHeight
    // A free place for notices, as a rect, or null.
    property var spot: null
    // Where notices at the foot end, and what stands on it gives way to them.
    property real floor: Theme.canvasHeight - Theme.gap

    objectName: "cover"

    Component.onCompleted: Covers.all = Covers.all.concat(cover)
    Component.onDestruction: Covers.all = Covers.all.filter(other => other !== cover)
}
