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
    // Leaves what lies below in sight, and with it the free place for notices there.
    property bool leavesSpot: false
    // Where notices at the foot end, and what stands on it gives way to them.
    property real floor: Theme.canvasHeight - Theme.gap

    objectName: "cover"
    // Another screen or popup lies over this one. Only the top one shows its title and its way out.
    readonly property bool beneath: Covers.all.some(
        other => other !== cover && other.visible && drawnOver(other))

    // Whether `other` is drawn over this: of the first two of their ancestors that differ, which
    // are siblings, it is the one that is drawn later.
    function drawnOver(other) {
        const line = item => {
            const ancestors = []
            for (let up = item; up; up = up.parent)
                ancestors.unshift(up)
            return ancestors
        }
        const mine = line(cover)
        const theirs = line(other)
        let split = 0
        while (split < mine.length && split < theirs.length && mine[split] === theirs[split])
            ++split
        if (split === 0 || split === mine.length || split === theirs.length)
            return split === mine.length && split < theirs.length
        const place = item => Array.from(item.parent.children).indexOf(item)
        const over = theirs[split]
        const under = mine[split]
        return over.z !== under.z ? over.z > under.z : place(over) > place(under)
    }

    Component.onCompleted: Covers.all = Covers.all.concat(cover)
    Component.onDestruction: Covers.all = Covers.all.filter(other => other !== cover)
}
