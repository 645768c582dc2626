import QtQuick
import Evermarch

// One thing to be won, shown large: its `icon`, or for coins the `coinSet` of their tier, over the
// amount and a `caption`. Several stand side by side in a `ButtonRow`; a `wide` one lies across a
// whole row, its picture beside the amount, for amounts that grow too long for a third of a row.
Plate {
    id: prize

    property string icon
    property alias coinSet: coin.set
    property alias object: amount.object
    property alias caption: label.text
    property bool wide: false

    width: parent?.width ?? 0
    height: wide ? 144 : 248
    color: Theme.frameShade
    border: Theme.line
    borderColor: Theme.goldShade

    CoinTier { id: coin }
    Icon { anchors.centerIn: picture; size: prize.wide ? 136 : 168; source: "icons/rays" }
    Icon {
        id: picture
        x: prize.wide ? 28 : Math.round((prize.width - size) / 2)
        y: prize.wide ? Math.round((prize.height - size) / 2) : 28
        size: prize.wide ? 92 : 104
        source: coin.icon || prize.icon
    }
    Label {
        id: amount
        x: prize.wide ? 160 : 12
        y: prize.wide ? 16 : 134
        width: prize.width - x - 12
        height: 60
        size: 48
        align: prize.wide ? Qt.AlignLeft : Qt.AlignHCenter
    }
    Label {
        id: label
        x: amount.x
        y: prize.wide ? 82 : 188
        width: amount.width
        size: Theme.smallText
        align: amount.align
        color: Theme.gold
    }
}
