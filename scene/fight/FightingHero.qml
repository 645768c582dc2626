import QtQuick
import Evermarch

// The hero on the home view. Its place is that of the feet.
Shown {
    id: fighter

    required property real breath
    property real step: 0
    property real recoil: 0

    // False while the last blow is still under way.
    function strike(): bool {
        const ready = !blow.running
        blow.start()
        return ready
    }
    function flinch() { hurt.restart() }

    object: "Controller.PlayerHome"

    Moved {
        x: 2 * Math.round((fighter.step + fighter.recoil) / 2)
        object: "WackelManager.hero"

        Hero {
            id: figure
            x: -width / 2
            y: -Math.round(490 * unit)
            width: 560 + Math.round(12 * fighter.breath)
        }
    }

    SequentialAnimation {
        id: blow

        PropertyAction { target: figure; property: "swing"; value: -10 }
        NumberAnimation { target: fighter; property: "step"; to: 90; duration: 70 }
        PropertyAction { target: figure; property: "swing"; value: 60 }
        PauseAnimation { duration: 80 }
        PropertyAction { target: figure; property: "swing"; value: 25 }
        NumberAnimation { target: fighter; property: "step"; to: 0; duration: 90 }
        PropertyAction { target: figure; property: "swing"; value: 0 }
    }
    Flinch { id: hurt; figure: fighter; distance: -30; delay: 110 }
}
