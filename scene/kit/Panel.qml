import QtQuick
import Evermarch

// Paper in a frame under a title ribbon: what sheets and popups are made of.
Plate {
    property alias title: ribbon.text
    property alias titleObject: ribbon.object
    // Off while another screen lies over it, which alone shows its title.
    property alias titled: ribbon.visible
    default property alias content: page.data
    // What the frame adds to the height of the content.
    readonly property int trim: 96 + 28 + 2 * 24

    radius: 44
    color: Theme.frameShade
    border: 8
    borderColor: Theme.ink

    Blocker {}
    Board {
        anchors { fill: parent; margins: 28; topMargin: 96 }
        radius: 28
        color: Theme.paper

        Item { id: page; anchors { fill: parent; margins: 24 } }
    }
    Ribbon { id: ribbon; objectName: "title"; anchors.horizontalCenter: parent.horizontalCenter; y: -44 }
}
