import QtQuick
import Evermarch

// Equips the viewed item, and says how its boost compares with the equipped item's.
Item {
    id: place

    required property var slot

    height: 164

    Button {
        id: button
        anchors.fill: parent
        object: "ArmoryManager.Equip" + place.slot.word + "Button"
        action: "ArmoryManager.Equip" + place.slot.word
        name: "Equip"
        tone: comparison.number === 2 ? Theme.dangerTone : Theme.goTone

        OneOf {
            id: comparison
            names: Game.variants("ArmoryManager.", ["Positive", "Negative"], place.slot.infix + "Text")
        }
        SceneObject { id: gain; name: "ArmoryManager.toEquip" + place.slot.infix + "PositivText" }
        SceneObject { id: loss; name: "ArmoryManager.toEquip" + place.slot.infix + "NegativText" }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: 4 }

            Label { width: button.width; size: 48; text: button.name }
            Amount {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: comparison.number > 0
                maximumWidth: button.width - 36
                size: 38
                icon: place.slot.icon
                text: comparison.number === 1 ? gain.text : loss.text
            }
        }
    }
    Shown {
        anchors.fill: parent
        object: "ArmoryManager.Equipped" + place.slot.infix

        Card { anchors.fill: parent }
        Amount {
            anchors.centerIn: parent
            inked: true
            size: 48
            color: Theme.good
            icon: "icons/check"
            text: "Equipped"
        }
    }
}
