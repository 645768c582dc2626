import QtQuick
import Evermarch

Popup {
    title: "Prestige now?"
    closeTo: "PrestigeNO"

    OneOf { id: chosen; names: Game.family("PrestigeManager.Variant", 3, "Chosen") }
    SceneObject { id: due; name: "PrestigeManager.SureToPrestigeBackground" }
    SceneObject { id: cost; name: "PrestigeManager.diamondPriceText" }

    Emblem { picture: "icons/prestige" }
    VariantCard { variant: chosen.number }
    Fact { visible: chosen.number === 3; caption: "Price"; icon: "icons/diamond"; text: "-" + cost.text }
    Stakes {
        lost: true
        caption: "Only these start over"
        things: [
            { icon: "icons/flag", word: "Stage" },
            { icon: "icons/coin-gold", word: "Coins" },
            { icon: "icons/upgrade", word: "Upgrades" }
        ]
    }
    ButtonRow {
        id: buttons

        Button { width: buttons.share; text: "Not yet"; location: "PrestigeNO" }
        Button {
            width: buttons.share
            tone: due.shown ? Theme.gemTone : Theme.offTone
            icon: "icons/prestige"
            text: "Prestige"
            action: "PrestigeManager.PrestigeResetManager"
        }
    }
}
