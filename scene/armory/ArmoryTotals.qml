pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// What the items of one tab add up to, on a board beside the hero. It is built only while its tab
// is open.
Shown {
    id: totals

    required property var slot

    anchors.fill: parent
    object: "ArmoryManager.Total" + slot.word + "Boost"

    BuiltWhile {
        when: totals.shown

        Item {
            anchors.fill: parent

            Board {
                id: board
                anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                width: 384
                height: 288
            }
            Column {
                anchors { fill: board; margins: 24 }
                spacing: 8

                Label { width: parent.width; outline: 0; text: totals.slot.stat }
                Amount {
                    anchors.horizontalCenter: parent.horizontalCenter
                    maximumWidth: parent.width
                    size: Theme.largeText
                    color: Theme.gold
                    icon: totals.slot.icon
                    object: "ArmoryManager.totalArmory" + totals.slot.total + "Text"
                }
                FactLine {
                    caption: "Equipped"
                    object: "ArmoryManager.totalActive" + totals.slot.word + "ValueText"
                }
                FactLine {
                    caption: "Passive"
                    object: "ArmoryManager.totalPassive" + totals.slot.word + "ValueText"
                }
            }
        }
    }
}
