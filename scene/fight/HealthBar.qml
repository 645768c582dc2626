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
    // Late amounts do not fit beside each other at a readable size, so the maximum then goes
    // on a second row and the bar grows upwards, clear of what stands beneath it.
    readonly property bool twoRows: caption.implicitHeight > 1.5 * Theme.smallText

    Bar {
        id: bar
        x: 44
        y: 60 - height
        width: 416
        height: health.twoRows ? 104 : 60
        fill: health.prefix + "Fill"
        eased: health.prefix + "FillSmooth"

        Label {
            id: caption
            x: 12
            width: parent.width - 24
            // Room for two rows; a longer text shrinks into them.
            height: 2.4 * Theme.smallText
            anchors.verticalCenter: parent.verticalCenter
            object: health.prefix + "Text"
            size: Theme.smallText
            wrap: true
        }
    }
    Icon { id: mark; x: -12; y: bar.y + (bar.height - height) / 2; size: 68 }
}
