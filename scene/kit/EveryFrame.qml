import QtQuick
import Evermarch

// Runs `frameAction` once after each frame, for as long as it is in sight.
Item {
    id: runner

    required property string frameAction

    Connections {
        target: Game
        enabled: runner.visible
        function onFrameDone() { Game.press(runner.frameAction) }
    }
}
