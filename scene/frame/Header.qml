import QtQuick
import Evermarch

// Level, name, balances and the hero's three totals, above every screen. Beside the rank ring they
// stand in three columns.
Item {
    width: Theme.canvasWidth
    height: Theme.headerHeight

    Blocker {}
    HeaderGround {}

    PlayerButton { x: 10; y: 22 }

    HeroName { x: level.x + 12; y: 22; width: level.width - 24; align: Qt.AlignLeft }
    RankColor { id: barFrame; before: "ExpSystem" }
    Bar {
        id: level
        x: totals.x
        y: 82
        width: 348
        height: 68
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
        x: level.x + level.width + Theme.gap
        y: 80
        width: 284
        icon: coin.icon
        object: "Controller.coinsText"
    }
    HeaderCounter {
        over: coins
        known: "FestungsManager.SoulsHeader"
        icon: "icons/soul"
        object: "SeelenernterManager.soulsText"
    }

    Purse {
        id: diamonds
        x: coins.x + coins.width + Theme.gap
        y: 80
        width: 200
        icon: "icons/diamond"
        object: "Controller.diamondsText"
    }
    HeaderCounter {
        over: diamonds
        known: "FestungsManager.ShadowRunesHeader"
        icon: "icons/shadow-rune"
        object: "SchattenSchmiedeManager.shadowRunesHeaderText"
    }

    HeroTotals { id: totals; x: 204; y: 166 }
}
