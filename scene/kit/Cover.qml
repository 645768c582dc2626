import QtQuick
import Evermarch

// The ground of a screen, sheet or popup: nothing beneath it can be tapped.
Blocker {
    property bool whole: false
    property bool shaded: false

    function count(step: int) {
        Covers.any += step
        Covers.whole += whole ? step : 0
        Covers.shaded += shaded ? step : 0
    }

    Component.onCompleted: count(1)
    Component.onDestruction: count(-1)
}
