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
}
