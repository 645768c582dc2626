import QtQuick
import Evermarch

// Wears the viewed item's look, or takes it off again.
Item {
    id: place

    required property var slot

    height: 164

    BuyButton {
        anchors.fill: parent
        object: "ArmoryManager.Transmog" + place.slot.word + "Button"
        action: "ArmoryManager.Transmog" + place.slot.word
        affordable: "ArmoryManager.toTransmog" + place.slot.infix
        name: "Transmog"
        gain: name
        currency: priceTag.shown ? "icons/diamond" : "icons/transmog"
        price: priceTag.shown ? priceTag.text : "Owned"

        SceneObject { id: priceTag; name: "ArmoryManager.show" + place.slot.word + "TransmogCost" }
    }
    Button {
        anchors.fill: parent
        object: "ArmoryManager.Transmoged" + place.slot.word
        action: "ArmoryManager.RemoveTransmog" + place.slot.word
        icon: "icons/transmog"
        text: "Remove look"
    }
    Lock { object: "ArmoryManager.TransmogStageReached" + place.slot.word; text: "Transmogs open at stage " + value }
}
