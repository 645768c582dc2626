import QtQuick
import Evermarch

// One thing to be won, shown large: its `icon`, or for coins the `coinSet` of their tier, over the
// amount and a `caption`. Several stand side by side in a `ButtonRow`.
Plate {
    id: prize

    property string icon
    property alias coinSet: coin.set
    property alias object: amount.object
    property alias caption: label.text

    height: 248
    color: Theme.frameShade
    border: Theme.line
    borderColor: Theme.goldShade

    CoinTier { id: coin }
    Icon { anchors.centerIn: picture; size: 168; source: "icons/rays" }
    Icon { id: picture; x: Math.round((prize.width - size) / 2); y: 28; size: 104; source: coin.icon || prize.icon }
    Label { id: amount; x: 12; y: 134; width: prize.width - 24; height: 60; size: 48 }
    Label { id: label; x: 12; y: 188; width: amount.width; size: Theme.smallText; color: Theme.gold }
}
