import QtQuick
import Evermarch

// A balance: a dark pill with its currency's `icon` on the left end.
Plate {
    id: purse

    property alias object: label.object
    property alias text: label.text
    property string icon

    implicitWidth: 280
    implicitHeight: 72
    radius: height / 2
    color: Theme.well
    border: 4
    borderColor: Theme.ink

    Icon { x: -4; anchors.verticalCenter: parent.verticalCenter; size: 76; source: purse.icon }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 76; rightMargin: 22 }
        align: Qt.AlignRight
        outline: 0
    }
}
