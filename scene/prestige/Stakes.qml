pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// What a prestige or a rebirth takes or leaves: a `caption` over a row of named icons.
Card {
    id: stakes

    property alias caption: heading.text
    property bool lost: false
    // Each with an `icon` and a `word`.
    property var things: []

    implicitHeight: 216

    InkLabel { id: heading; x: 24; y: 14; size: 38; color: stakes.lost ? Theme.bad : Theme.good }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68

        Repeater {
            model: stakes.things

            Column {
                id: thing

                required property var modelData

                width: Math.floor((stakes.width - 24) / stakes.things.length)

                Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 84; source: thing.modelData.icon }
                InkLabel {
                    width: parent.width
                    align: Qt.AlignHCenter
                    size: Theme.smallText
                    text: thing.modelData.word
                }
            }
        }
    }
}
