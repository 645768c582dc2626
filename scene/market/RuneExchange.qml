pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// Shadow runes for diamonds, in the chosen batch.
Card {
    implicitHeight: 252

    SceneObject { id: diamonds; name: "MarketManager.diamantToGetText" }

    Amount { x: 20; y: 20; icon: "icons/exchange"; text: "Runes for diamonds"; size: 48; inked: true }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: 20; bottomMargin: 12 }
        spacing: Theme.gap

        Repeater {
            model: [1, 10, 100]

            Button {
                id: batch

                required property int index
                required property int modelData

                width: 172
                action: "MarketManager.Multiplier" + (index + 1)
                text: "x" + modelData
                name: "Exchange for " + modelData + " at a time"
                tone: chosen.shown ? Theme.skyTone : Theme.plainTone

                SceneObject { id: chosen; name: "MarketManager.multiplier" + (batch.index + 1) }
            }
        }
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
