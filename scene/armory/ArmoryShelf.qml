pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// One tab: the slot's ten items, and under them the one that is equipped.
Column {
    id: shelf

    required property var slot

    spacing: Theme.gap

    Grid {
        columns: 5
        spacing: Theme.gap

        Repeater {
            model: 10

            ArmoryTile {
                required property int index

                slot: shelf.slot
                tier: index + 1
            }
        }
    }
    Card {
        height: 208

        EquippedFrame { id: frame; x: 16; y: 16; slot: shelf.slot }
        Column {
            anchors { left: frame.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
            spacing: 8

            InkCaption { text: "Equipped" }
            InkLabel {
                width: parent.width
                size: 48
                object: "EquipmentManager." + shelf.slot.lower + "ArmoryNameText"
            }
            InkLabel {
                width: parent.width
                visible: nextPanel.shown || !lastTile.shown
                size: Theme.smallText
                color: Theme.good
                object: "EquipmentManager.next" + shelf.slot.word + "Text"

                SceneObject { id: nextPanel; name: "EquipmentManager.Next" + shelf.slot.word }
                SceneObject { id: lastTile; name: "ArmoryManager.Armory" + shelf.slot.word + "_10" }
            }
        }
    }
    Footnote {
        text: "Equipped items level up from harvested souls. An item's passive boost counts even after you put it away."
    }
}
