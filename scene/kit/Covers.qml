pragma Singleton
import QtQuick

// What lies over the home view. Each `Cover` enters itself.
QtObject {
    property var all: []
    readonly property int any: all.length
    // Those that leave nothing of it in sight.
    readonly property int whole: all.filter(cover => cover.whole).length
    // Those that darken all below the header.
    readonly property int shaded: all.filter(cover => cover.shaded).length
    // Where the highest sheet or popup begins, or 0 without one.
    readonly property real edge: {
        const edges = all.filter(cover => !cover.whole).map(cover => cover.edge)
        return edges.length > 0 ? Math.min(...edges) : 0
    }
    // Where notices may stand on a screen, if it has such a place and no sheet or popup hides it.
    readonly property var spot: {
        const spots = all.filter(cover => cover.spot !== null).map(cover => cover.spot)
        return spots.length > 0 && all.every(cover => cover.whole || cover.leavesSpot) ? spots[0] : null
    }
    // The lowest that notices may reach at the foot of the screen. A sheet or popup reaches the
    // bottom; a screen in place of the home view may end higher, above its own balances.
    readonly property real floor: {
        const floors = all.filter(cover => whole === any || !cover.whole).map(cover => cover.floor)
        return floors.length > 0 ? Math.min(...floors) : 0
    }
    // What notices at the foot of the screen take of it, so that what stands there ends above them.
    property real foot: 0
}
