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
    }
    // The number changes in every frame. Ten times a second is easier to read, and on the battery.
    SceneObject {
        id: number
        name: health.prefix + "Text"
        onTextChanged: refresh.start()
    }
    Timer { id: refresh; interval: 100; onTriggered: bar.text = number.text }
    onVisibleChanged: bar.text = number.text
    Component.onCompleted: bar.text = number.text
    Icon { id: mark; x: -12; y: -4; size: 68 }
}
