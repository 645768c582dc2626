pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The hero in the armory's hall, beside what the open tab's items add up to.
Vista {
    id: hall

    picture: "places/armory"

    Hero { x: 30; y: hall.height - height - 4; width: 380; view: "Arm" }
    Repeater {
        model: Slots.all

        Shown {
            id: totals

            required property var modelData

            anchors { right: hall.right; rightMargin: 18; verticalCenter: hall.verticalCenter }
            width: 384
            height: 288
            object: "ArmoryManager.Total" + modelData.word + "Boost"

            Board { anchors.fill: parent }
            Column {
                anchors { fill: parent; margins: 24 }
                spacing: 8

                Label { width: parent.width; outline: 0; text: totals.modelData.stat }
                Amount {
                    anchors.horizontalCenter: parent.horizontalCenter
                    maximumWidth: parent.width
                    size: Theme.largeText
                    color: Theme.gold
                    icon: totals.modelData.icon
                    object: "ArmoryManager.totalArmory" + totals.modelData.total + "Text"
                }
                FactLine {
                    caption: "Equipped"
                    object: "ArmoryManager.totalActive" + totals.modelData.word + "ValueText"
                }
                FactLine {
                    caption: "Passive"
                    object: "ArmoryManager.totalPassive" + totals.modelData.word + "ValueText"
                }
            }
        }
    }
}
