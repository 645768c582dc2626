pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Market"
    closeTo: "Festung"
    helpTo: "MarketInfo"

    head: ButtonRow {
        id: purses

        Purse { width: purses.share; icon: "icons/shadow-rune"; object: "MarketManager.currentShadowruneText" }
        Purse { width: purses.share; icon: "icons/diamond"; object: "MarketManager.currentDiamondText" }
    }

    Vista {
        picture: "places/market"

        VistaCaption { text: "What you buy here outlasts every rebirth." }
    }
    RuneExchange {}
    Repeater {
        model: [
            { word: "BattleSpeed", art: "battle-speed",
              name: "Battle speed", what: "Foes come sooner", color: Theme.danger },
            { word: "OfflineTime", art: "offline-time",
              name: "Offline time", what: "Longest paid absence", color: Theme.frame },
            { word: "StartGems", art: "start-gems",
              name: "Start gems", what: "Gems after rebirth", color: Theme.gold },
            { word: "CastleStage", art: "castle-stage",
              name: "Early castle", what: "The castle unlocks at", color: Theme.sky },
            { word: "RebirthPower", art: "rebirth-power",
              name: "Rebirth power", what: "Gain of a rebirth", color: Theme.gem },
            { word: "KillPower", buy: "OfflineKillPower", art: "kill-power",
              name: "Kill power", what: "Offline kill factor", color: Theme.go },
            { word: "APPower", buy: "APperRebirthPower", value: "curren", art: "rebirth-points",
              name: "Rebirth points", what: "For each rebirth", color: Theme.experience },
            { word: "SmithPower", value: "curren", art: "smith-power",
              name: "Smith power", what: "Smith after rebirth", color: Theme.gold },
            { word: "ApStagePower", value: "curren", art: "stage-points",
              name: "Stage points", what: "An extra AP", color: Theme.sky }
        ]

        OfferCard {
            id: card

            required property var modelData

            picture: "market/" + modelData.art
            tileColor: modelData.color
            title.text: modelData.name
            detail.text: modelData.what
            effect {
                object: "MarketManager." + (card.modelData.value ?? "current") + card.modelData.word + "Text"
                // Stage points are off until their first purchase.
                text: card.effect.value === "Every 0 stages" ? "Not bought yet"
                    : card.modelData.word === "OfflineTime" ? Clock.read(card.effect.value) : card.effect.value
            }

            BuyButton {
                anchors.fill: parent
                action: "MarketManager." + (card.modelData.buy ?? card.modelData.word) + "Upgrade"
                name: "Upgrade " + card.modelData.name
                affordable: "MarketManager.toBuy" + card.modelData.word
                label: "MarketManager.upgrade" + card.modelData.word + "Text"
                currency: gain === "" ? "icons/check" : "icons/diamond"
            }
        }
    }
}
