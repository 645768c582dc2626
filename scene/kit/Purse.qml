import QtQuick
import Evermarch

// A balance: a dark pill with its currency's `icon` on the left end.
Well {
    id: purse

    property alias object: label.object
    property alias text: label.text
    property string icon

    implicitWidth: 280
    implicitHeight: 72

    Icon { x: -4; anchors.verticalCenter: parent.verticalCenter; size: 76; source: purse.icon }
    Label {
        id: label
        anchors { fill: parent; leftMargin: purse.icon ? 76 : 12; rightMargin: purse.icon ? 22 : 12 }
        align: purse.icon ? Qt.AlignRight : Qt.AlignHCenter
        outline: 0
    }
}
