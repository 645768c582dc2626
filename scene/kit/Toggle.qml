import QtQuick
import Evermarch

// A captioned switch on paper, which is on while the rules show `object`.
Tappable {
    id: toggle

    property alias object: mark.name
    property alias icon: picture.source
    property bool on: mark.shown

    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.touch

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    SceneObject { id: mark }
    Card { anchors.fill: parent }
    Icon { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; size: source ? 88 : 0 }
    InkLabel {
        anchors { left: picture.right; right: track.left; margins: 20; verticalCenter: parent.verticalCenter }
        text: toggle.name
    }
    Board {
        id: track
        anchors { right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        width: 180
        height: 84
        radius: 42
        color: toggle.on ? Theme.go : Theme.offShade

        Label { x: toggle.on ? 14 : 80; width: 88; height: 84; size: Theme.smallText; text: toggle.on ? "On" : "Off" }
        Plate {
            x: toggle.on ? 104 : 8
            y: toggle.containsPress ? 12 : 8
            width: 68
            height: 68
            radius: 34
            color: Theme.paper
            border: 4
            borderColor: Theme.ink
        }
    }
}
