import QtQuick
import Evermarch

Popup {
    title: "Triple it?"
    closeAction: "OfflineManager.ClosePopUp"

    SceneObject { id: cost; name: "OfflineManager.triplePriceText" }

    Emblem { picture: "icons/chest" }
    Paragraph {
        align: Qt.AlignHCenter
        text: "Spend " + cost.text + " diamonds to claim three times the reward for your time away."
    }
    DiamondBalance {}
    ButtonRow {
        id: buttons

        Button { width: buttons.share; height: 164; text: "Not now"; action: "OfflineManager.ClosePopUp" }
        BuyButton {
            width: buttons.share
            height: 164
            action: "OfflineManager.ClaimOfflineReward3x"
            name: "Pay " + cost.text + " diamonds"
            tone: Theme.goTone
            gain: "Claim x3"
            price: "-" + cost.text
            currency: "icons/diamond"
        }
    }
}
