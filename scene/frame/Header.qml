import QtQuick
import Evermarch

// Level, name, balances and the hero's three totals, above every screen. Beside the rank ring
// stand three rows: the name with the lesser balances, the experience bar, the coins and diamonds.
// The totals run along the bottom. Each row is wide enough for the longest numbers of a late game.
Item {
    id: header

    readonly property int inner: 196
    readonly property int rowWidth: width - inner - margin
    readonly property int margin: 12

    objectName: "header"
    width: Theme.canvasWidth
    height: Theme.headerHeight

    Blocker {}
    HeaderGround {}

    PlayerButton { x: 4; y: 4 }

    HeroName {
        x: header.inner + header.margin
        y: 8
        width: (runes.visible ? runes.x : souls.visible ? souls.x : header.width) - x - Theme.gap
        height: 52
        align: Qt.AlignLeft
    }
    // The souls keep the right end, where their flights land, and the runes stand beside them.
    HeaderCounter {
        id: souls
        x: header.width - header.margin - width
        y: 8
        width: 350
        known: "FestungsManager.SoulsHeader"
        icon: "icons/soul"
        object: "SeelenernterManager.soulsText"
    }
    HeaderCounter {
        id: runes
        x: (souls.visible ? souls.x - Theme.gap : header.width - header.margin) - width
        y: 8
        width: 260
        known: "FestungsManager.ShadowRunesHeader"
        icon: "icons/shadow-rune"
        object: "SchattenSchmiedeManager.shadowRunesHeaderText"
    }

    RankColor { id: barFrame; before: "ExpSystem" }
    Bar {
        x: header.inner
        y: 68
        width: header.rowWidth
        height: 56
        size: 40
        fill: "ExpSystem.expBarFill"
        eased: "ExpSystem.expBarFillSmooth"
        label: "ExpSystem.expBarText"
        icon: "icons/exp"
        fillColor: Theme.experience
        borderColor: barFrame.color
    }

    CoinTier { id: coin; set: "Header" }
    Purse {
        id: coins
        x: header.inner
        y: 132
        width: header.rowWidth - diamonds.width - Theme.gap
        height: 56
        icon: coin.icon
        object: "Controller.coinsText"
    }
    Purse {
        id: diamonds
        x: coins.x + coins.width + Theme.gap
        y: coins.y
        width: 300
        height: 56
        icon: "icons/diamond"
        object: "Controller.diamondsText"
    }

    HeroTotals { x: header.margin; y: 196; width: header.width - 2 * header.margin; height: 56 }
}
