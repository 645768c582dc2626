import QtQuick
import Evermarch

// Shadow runes for diamonds, in the chosen batch.
Card {
    implicitHeight: 252

    SceneObject { id: diamonds; name: "MarketManager.diamantToGetText" }

    Amount { x: 20; y: 20; icon: "icons/exchange"; text: "Runes for diamonds"; size: 48; inked: true }
    BatchButtons {
        anchors { left: parent.left; bottom: parent.bottom; margins: 20; bottomMargin: 12 }
        spacing: 10
        sizes: [1, 10, 100]
        choose: "MarketManager.Multiplier"
        chosen: "MarketManager.multiplier"
    }
    BuyButton {
        anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        width: 320
        height: 212
        action: "MarketManager.GetDiamant"
        name: "Exchange runes for diamonds"
        affordable: "MarketManager.toBuyDiamant"
        label: "MarketManager.diamantCostText"
        gain: diamonds.text + (diamonds.text === "+1" ? " diamond" : " diamonds")
        currency: "icons/shadow-rune"
    }
}
