import QtQuick
import Evermarch

// One training with its level timer. What is put into it stands before the level-up button.
Card {
    id: card

    required property int number
    property alias title: heading.text
    property alias tileColor: tile.color
    default property alias content: slot.data
    readonly property string prefix: "TrainingManager.boost" + number

    implicitHeight: 196

    // The rules' marker goes out with the period, while a full timer can still be collected.
    SceneObject { id: timer; name: card.prefix + "BarFill" }
    SceneObject { id: overflowing; name: "TrainingManager.Boost" + card.number + "HaveLevelUp2" }

    Tile { id: tile; x: 16; y: 16; width: 164; height: 164; picture: "trainings/training" + card.number }
    Item {
        anchors {
            left: tile.right
            right: slot.left
            top: tile.top
            bottom: tile.bottom
            leftMargin: 16
            rightMargin: 16
        }

        InkLabel { id: heading; y: 2; width: parent.width; size: 48 }
        InkLabel {
            y: 60
            width: parent.width
            size: Theme.smallText
            color: Theme.good
            object: card.prefix + "TotalBoostText"
        }
        LevelBar {
            anchors.bottom: parent.bottom
            fill: timer.name
            level: card.prefix + "LevelText"
            full: overflowing.shown
        }
    }
    // Wider than a tile, for a countdown with its unit.
    Item { id: slot; anchors { right: levelUp.left; rightMargin: 12 } y: 16; width: 200; height: 164 }
    LevelUpButton {
        id: levelUp
        anchors { right: parent.right; rightMargin: 16 }
        y: 16
        action: "TrainingManager.Training" + card.number + "LevelUp"
        name: "Level up " + card.title
        due: timer.fill >= 1
    }
}
