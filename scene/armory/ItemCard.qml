import QtQuick
import Evermarch

// An item's name, level, experience and two boosts. Its frame is put into it.
Card {
    id: card

    // What the names of its labels begin with, as in "toEquipShield".
    required property string panel
    readonly property string prefix: "ArmoryManager." + panel
    property alias heading: headingLabel.text
    default property alias frame: place.data

    height: 256

    InkCaption { id: headingLabel; x: 16; y: 16; width: 176; align: Qt.AlignHCenter }
    Item { id: place; x: 16; y: 62; width: 176; height: 176 }
    Column {
        anchors { left: place.right; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        spacing: 6

        Item {
            width: parent.width
            height: 56

            InkLabel {
                anchors { fill: parent; rightMargin: level.width + 12 }
                size: 48
                object: card.prefix + "ItemNameText"
            }
            InkLabel {
                id: level
                anchors.right: parent.right
                height: parent.height
                maximumWidth: 240
                size: 38
                object: card.prefix + "ItemLevelText"
                text: "Level " + value
            }
        }
        CountedBar {
            width: parent.width
            prefix: card.prefix + "ExpBar"
            fillColor: Theme.experience

            Icon { x: -8; y: -4; size: 68; source: "icons/soul" }
        }
        FactLine { inked: true; caption: "While equipped"; object: card.prefix + "EquipValueText" }
        FactLine { inked: true; caption: "Passive"; object: card.prefix + "UnEquipValueText" }
    }
}
