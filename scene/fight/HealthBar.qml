import QtQuick
import Evermarch

// One fighter's health, behind an `icon` that says whose it is.
Shown {
    id: health

    // How the names of its fill and its text begin, as in "enemy".
    required property string word
    property alias icon: mark.source
    property alias color: bar.fillColor
    readonly property string prefix: "BattleManager." + word + "HealthBar"

    Bar {
        id: bar
        x: 44
        width: 416
        fill: health.prefix + "Fill"
        eased: health.prefix + "FillSmooth"
        label: health.prefix + "Text"
    }
    Icon { id: mark; x: -12; y: -4; size: 68 }
}
