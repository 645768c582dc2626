import QtQuick
import Evermarch

Popup {
    title: "Double prestige"
    closeTo: "PrestigePopUp"

    SceneObject { id: cost; name: "PrestigeManager.diamondPriceText" }

    Emblem { picture: "icons/diamond" }
    Paragraph {
        align: Qt.AlignHCenter
        text: "Spend " + cost.text + " diamonds for twice the gems and twice the boost?"
    }
    VariantCard { variant: 3 }
    DiamondBalance {}
    ButtonRow {
        id: buttons

        Button { width: buttons.share; text: "Normal x1"; action: "PrestigeManager.Prestige" }
        Button {
            width: buttons.share
            tone: Theme.goTone
            icon: "icons/diamond"
            text: "Spend " + cost.text
            action: "PrestigeManager.PrestigeDiamant"
        }
    }
}
