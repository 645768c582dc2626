import QtQuick
import Evermarch

// Level, name, balances and the hero's three totals, above every screen.
Item {
    width: Theme.canvasWidth
    height: Theme.headerHeight

    Blocker {}
    HeaderGround {}

    PlayerButton { x: 10; y: 10 }
    HeaderCounter { x: 14; y: 200; known: "FestungsManager.SoulsHeader"; icon: "icons/soul"; object: "SeelenernterManager.soulsText" }
    HeaderCounter { x: 876; y: 12; known: "FestungsManager.ShadowRunesHeader"; icon: "icons/shadow-rune"; object: "SchattenSchmiedeManager.shadowRunesHeaderText" }

    HeroName { x: 208; y: 16; width: 340; align: Qt.AlignLeft }

    RankColor { id: barFrame; before: "ExpSystem" }
    Bar {
        x: 200
        y: 74
        width: 356
        fill: "ExpSystem.expBarFill"
        eased: "ExpSystem.expBarFillSmooth"
        label: "ExpSystem.expBarText"
        fillColor: Theme.experience
        borderColor: barFrame.color
    }

    CoinTier { id: coin; set: "Header" }
    Purse { x: 572; y: 64; width: 280; icon: coin.icon; object: "Controller.coinsText" }
    Purse { x: 868; y: 64; width: 196; icon: "icons/diamond"; object: "Controller.diamondsText" }

    Amount { x: 216; y: 176; maximumWidth: 270; icon: "icons/sword"; object: "Controller.damagePerSecondText" }
    Amount { x: 500; y: 176; maximumWidth: 270; icon: "icons/shield"; object: "Controller.defenceText" }
    Amount { x: 784; y: 176; maximumWidth: 270; icon: "icons/heal"; object: "Controller.healText" }
}
