import QtQuick
import Evermarch

// A short text with its icon on a dark pill.
Board {
    property alias icon: amount.icon
    property alias object: amount.object
    property alias text: amount.text
    property alias value: amount.value

    // In coarse steps, so that a changing number does not make it twitch.
    width: 24 * Math.ceil((amount.width + 48) / 24)
    height: 64
    radius: 32

    Amount { id: amount; anchors.centerIn: parent; size: Theme.smallText; maximumWidth: 520 }
}
