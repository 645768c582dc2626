import QtQuick
import Evermarch

// A line on paper: what a number is on the left, the number with its icon on the right.
Card {
    id: fact

    property alias caption: label.text
    // A caption of two lines, where the card is tall enough.
    property alias wrap: label.wrap
    property alias icon: amount.icon
    property alias coinSet: amount.coinSet
    property alias object: amount.object
    property alias text: amount.text
    property alias value: amount.value

    implicitHeight: 88

    InkLabel {
        id: label
        anchors { left: parent.left; right: amount.left; margins: 24; verticalCenter: parent.verticalCenter }
        size: 38
        color: Theme.faded
    }
    Amount {
        id: amount
        anchors { right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        maximumWidth: fact.width * 0.55
        inked: true
    }
}
