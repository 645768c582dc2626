pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The castle's currencies, each from when a building brings it. They share one row evenly.
Rectangle {
    id: purses

    readonly property var balances: [gems, material, souls, stones, runes]
    readonly property int count: balances.filter(purse => purse.known).length
    // Where an icon beside it would squeeze a number, the icon stands on top.
    readonly property bool stacked: count > 3

    width: Theme.canvasWidth
    height: stacked ? 144 : 104
    color: Theme.frameShade

    component Balance: Purse {
        id: balance

        property string currency
        property string marker
        readonly property bool known: marker === "" || mark.shown

        visible: known
        width: Math.min(336, Math.floor((purses.width - row.spacing) / purses.count) - row.spacing)
        icon: purses.stacked ? "" : currency

        SceneObject { id: mark; name: balance.marker && "FestungsManager." + balance.marker }
        Icon { x: (parent.width - size) / 2; y: -50; size: 60; source: purses.stacked ? balance.currency : "" }
    }

    Rectangle { width: parent.width; height: Theme.line; color: Theme.ink }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        y: purses.height - height - 12
        spacing: 12

        Balance { id: gems; currency: "icons/gem"; object: "FestungsManager.gemsTotalText" }
        Balance {
            id: material
            currency: "icons/material"
            marker: "baumaterial"
            object: "FestungsManager.baumaterialUntereLeisteText"
        }
        Balance {
            id: souls
            currency: "icons/soul"
            marker: "SoulsHeader"
            object: "FestungsManager.festungCurrentSoulsText"
        }
        Balance {
            id: stones
            currency: "icons/soul-stone"
            marker: "soulStone"
            object: "FestungsManager.soulStoneUntereLeisteText"
        }
        Balance {
            id: runes
            currency: "icons/shadow-rune"
            marker: "ShadowRunesFestung"
            object: "FestungsManager.festungCurrentShadowRunesText"
        }
    }
}
