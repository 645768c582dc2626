import QtQuick
import Evermarch

// One pet: its two boosts, its level timer, and the button that adopts it or levels it up.
Card {
    id: card

    required property int number
    // Its `name`, what its passive boost `raises`, and its `color`.
    required property var pet
    readonly property string upper: "PetManager.Pet" + number
    readonly property string lower: "PetManager.pet" + number

    implicitHeight: Math.max(tile.height, facts.height) + 32

    SceneObject { id: stray; name: card.upper + "NotEquipped" }
    SceneObject { id: overflowing; name: card.upper + "HaveLevelUp" }
    SceneObject { id: timerFull; name: card.upper + "HaveLevelUp2" }

    Tile {
        id: tile
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 212
        height: 212
        color: lock.shown ? Theme.off : card.pet.color
        picture: "pets/pet" + card.number
    }
    Column {
        id: facts
        anchors { left: tile.right; right: panel.left; margins: 16; verticalCenter: parent.verticalCenter }
        spacing: 4

        InkLabel { width: parent.width; size: 48; text: card.pet.name }
        Paragraph {
            size: Theme.smallText
            color: stray.shown ? Theme.faded : Theme.good
            object: card.lower + "TotalBoostText"
            text: (stray.shown ? "Raises" : value) + " all hero stats"
        }
        Paragraph {
            size: Theme.smallText
            color: stray.shown ? Theme.faded : Theme.good
            object: card.lower + "PassiveBoostText"
            text: (stray.shown ? "and" : value) + " " + card.pet.raises
        }
        LevelBar {
            visible: !stray.shown
            fill: card.lower + "BarFill"
            level: card.lower + "LevelText"
            full: overflowing.shown
        }
    }
    Shown {
        id: panel
        anchors { right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
        width: 164
        height: 164
        object: card.upper + "Show"

        LevelUpButton {
            visible: !stray.shown
            action: card.upper + "LevelUp"
            name: "Level up " + card.pet.name
            due: timerFull.shown
        }
        TileButton {
            object: card.upper + "EquipButton"
            action: "PetManager.EquipPet" + card.number
            name: "Adopt " + card.pet.name
            tone: Theme.goTone
            picture: "icons/paw"
            caption: "Adopt"

            Badge { objects: [card.upper + "HavePet"] }
        }
    }
    Lock { id: lock; anchors.fill: panel; object: card.lower + "Locked"; text: "Stage\n" + value }
}
