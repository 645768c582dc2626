pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// A glow for a reward's picture, from which sparkles fly once.
Item {
    id: burst

    readonly property int sparkles: 7
    // From 0 to 1.
    property real flown

    Icon { anchors.centerIn: parent; size: 144; source: "icons/rays" }
    Repeater {
        model: burst.flown < 1 ? burst.sparkles : 0

        Icon {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.sparkles
            readonly property real way: burst.flown * (index % 2 ? 90 : 130)

            x: Math.round(way * Math.sin(angle) - size / 2)
            y: Math.round(-way * Math.cos(angle) - size / 2)
            size: 48
            opacity: Math.min(1, 5 * (1 - burst.flown))
            source: "icons/sparkle"
        }
    }
    NumberAnimation on flown { to: 1; duration: 600; easing.type: Easing.OutQuad }
}
