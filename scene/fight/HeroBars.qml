import QtQuick
import Evermarch

// The hero's health, and beneath it the tap boost or the hint at it.
Item {
    HealthBar { object: "BattleManager.PlayerHealthBar"; word: "player"; icon: "icons/heart"; color: Theme.go }

    Icon { x: -4; y: 66; size: 52; source: "icons/tap" }
    Shown {
        id: boost
        object: "BattleTapManager.battleTapBar"

        Bar {
            x: 52
            y: 66
            width: 400
            height: 52
            fill: "BattleTapManager.tapBarFill"
            eased: "BattleTapManager.tapBarFillSmooth"
            label: "BattleTapManager.tapBarText"
            fillColor: Theme.sky
        }
    }
    Label { x: 60; y: 66; height: 52; visible: !boost.shown; size: Theme.smallText; text: "Tap fast for more power" }
}
