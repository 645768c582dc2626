import QtQuick
import Evermarch

// A number behind the icon that says what it is: `icon`, or for coins the `coinSet` of their tier.
Row {
    id: amount

    property string icon
    property alias coinSet: coin.set
    property alias object: label.object
    property alias line: label.line
    property alias text: label.text
    property alias value: label.value
    property alias size: label.size
    property alias color: label.color
    // Dark, for paper.
    property bool inked: false
    property real maximumWidth: Theme.canvasWidth
    readonly property int iconSize: 2 * Math.round(size * 0.62)

    spacing: 10

    CoinTier { id: coin }
    Icon { visible: source !== ""; source: coin.icon || amount.icon; size: amount.iconSize }
    Label {
        id: label
        height: amount.iconSize
        maximumWidth: amount.maximumWidth - amount.iconSize - amount.spacing
        color: amount.inked ? Theme.ink : Theme.white
        outline: amount.inked ? 0 : 4
    }
}
