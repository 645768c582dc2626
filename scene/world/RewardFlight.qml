pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The copies of one reward that the rules fly across the canvas.
Shown {
    id: flight

    required property string manager
    required property string picture

    object: manager + ".coinContainer"

    // A hero who kills in every few frames would bury the fight in rewards, and each costs battery:
    // a copy that leaves so soon after the last is not drawn.
    Timer { id: gap; interval: 250 }
    Repeater {
        model: Game.family(flight.manager + ".coinPrefab", 24)

        Icon {
            id: copy

            required property string modelData

            x: flown.x - size / 2
            y: flown.y - size / 2
            visible: false
            size: 64
            source: flight.picture

            SceneObject {
                id: flown
                name: copy.modelData
                onShownChanged: {
                    copy.visible = shown && !gap.running
                    if (shown)
                        gap.start()
                }
            }
        }
    }
}
