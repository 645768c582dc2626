import QtQuick
import Evermarch

// The title of a sheet or a popup.
Board {
    property alias text: label.text
    property alias object: label.object

    width: Math.max(480, label.implicitWidth + 80)
    height: 112
    color: Theme.ribbon

    Label { id: label; anchors.centerIn: parent; maximumWidth: 580; size: Theme.largeText }
}
