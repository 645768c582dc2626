import QtQuick
import Evermarch

// Shows or hides something that the hero wears. It is on while the rules show `mark`.
Item {
    id: control

    property alias mark: lit.name
    required property string picture
    required property string caption
    // The two actions.
    required property string switchOn
    required property string switchOff

    width: 196
    height: 204

    SceneObject { id: lit }
    TileButton {
        anchors { fill: parent; bottomMargin: 36 }
        visible: lit.shown
        picture: control.picture
        caption: control.caption
        name: control.caption + " off"
        action: control.switchOff
    }
    TileButton {
        anchors { fill: parent; bottomMargin: 36 }
        visible: !lit.shown
        tone: Theme.offTone
        picture: control.picture
        caption: control.caption
        name: control.caption + " on"
        action: control.switchOn
    }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 108
        height: 52
        radius: 26
        color: lit.shown ? Theme.goShade : Theme.bar
        border: 5
        borderColor: Theme.ink

        Label { anchors.fill: parent; size: Theme.smallText; text: lit.shown ? "On" : "Off" }
    }
}
