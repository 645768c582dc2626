import QtQuick
import Evermarch

// A balance: a dark pill with its currency's `icon` on the left end.
Well {
    id: purse

    property alias object: label.object
    property alias text: label.text
    property alias size: label.size
    property string icon

    implicitWidth: 280
    implicitHeight: 72

    Icon { id: picture; x: -4; anchors.verticalCenter: parent.verticalCenter; size: purse.height + 4; source: purse.icon }
    Label {
        id: label
        anchors { fill: parent; leftMargin: purse.icon ? picture.size : 12; rightMargin: purse.icon ? 22 : 12 }
        align: purse.icon ? Qt.AlignRight : Qt.AlignHCenter
        outline: 0
    }
}
