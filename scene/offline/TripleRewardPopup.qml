import QtQuick
import Evermarch

Popup {
    title: "Triple it?"
    closeAction: "OfflineManager.ClosePopUp"

    Emblem { picture: "icons/chest" }
    Paragraph { align: Qt.AlignHCenter; text: "Spend 5 diamonds to claim three times the reward for your time away." }
    DiamondBalance {}
    ButtonRow {
        id: buttons

        Button { width: buttons.share; height: 164; text: "Not now"; action: "OfflineManager.ClosePopUp" }
        BuyButton {
            width: buttons.share
            height: 164
            action: "OfflineManager.ClaimOfflineReward3x"
            name: "Pay 5 diamonds"
            tone: Theme.goTone
            gain: "Claim x3"
            price: "-5"
            currency: "icons/diamond"
        }
    }
}
