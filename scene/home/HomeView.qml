import QtQuick
import Evermarch

// The fight, and the controls around it.
Item {
    visible: Covers.whole === 0

    Backdrop {}

    Shown {
        object: "Controller.PlayerHome"

        Hero { x: 10; y: 730 }
    }

    BigUpgradeButton { x: 190; y: 1548 }
}
