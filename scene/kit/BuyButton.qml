import QtQuick
import Evermarch

// A purchase: what it brings over what it costs. Green while the rules show `affordable`.
Button {
    id: button

    property alias affordable: marker.name
    // Holds the gain and the price on two lines, or the price alone.
    property alias label: source.name
    // The price's icon, or for coins their set.
    property alias currency: priceAmount.icon
    property alias coinSet: priceAmount.coinSet
    // In place of the lines of `label`.
    property string gain: lines.length > 1 ? lines[0] : ""
    property string price: lines[lines.length - 1]
    readonly property var lines: source.text.split("\n")
    // Its colours while the rules show `affordable`.
    property var payableTone: Theme.goTone

    tone: marker.shown ? payableTone : Theme.offTone
    name: "Buy"

    SceneObject { id: marker }
    SceneObject { id: source }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: 4 }

        Label {
            visible: text !== ""
            width: button.width - 36
            size: 38
            text: button.gain
        }
        Amount {
            id: priceAmount
            anchors.horizontalCenter: parent.horizontalCenter
            size: 38
            maximumWidth: button.width - 36
            text: button.price
        }
    }
}
