import QtQuick
import Evermarch

// Lies on a slot's card on the hero screen: the item's level and experience, and the slot's boost.
Tappable {
    id: status

    required property var slot
    readonly property string bar: "ArmoryManager.current" + slot.infix + "CharScreenExpBarFill"

    anchors.fill: parent
    action: "ArmoryManager." + slot.word + "ActiveInfoScreen"
    name: slot.stat + " item"
    // The panel changes the viewed item but not the viewed look, so a comparison that is still open
    // in the armory would show one tier and sell the look of another. Choosing a tab closes it.
    onActivated: Game.press("ArmoryManager.NavigateArmoryScreen", slot.word + "Screen")

    Shown {
        anchors.fill: parent
        object: "ArmoryManager.NoActive" + status.slot.infix + "ItemCharScreen"

        Bar {
            x: 20
            y: 106
            width: parent.width - 40
            height: 52
            fill: status.bar + "2"
            eased: status.bar + "Smooth2"
            fillColor: Theme.experience
            text: "Level " + level.text

            SceneObject {
                id: level
                name: "ArmoryManager." + (status.slot.word === "Heal" ? "helmet" : status.slot.lower) + "LevelText"
            }
        }
    }
    Shown {
        id: boost
        anchors.fill: parent
        object: "ArmoryManager.CharScreenArmory" + status.slot.word + "Boost"

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 206
            maximumWidth: status.width - 12
            spacing: 6
            size: Theme.smallText
            icon: status.slot.icon
            object: "ArmoryManager.totalArmory" + status.slot.total + "Text"
        }
    }
    Label {
        y: 206
        width: parent.width
        visible: !boost.shown
        size: Theme.smallText
        color: Theme.off
        text: "No item"
    }
}
