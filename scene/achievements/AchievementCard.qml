import QtQuick
import Evermarch

// One achievement: its medal, its level, and the way to the next. A new level lights it up.
Card {
    id: card

    required property int number
    property alias title: heading.text
    readonly property string levelStem: "AchievementManager.achievement" + number
    readonly property string barStem: "AchievementManager.ach" + number

    implicitHeight: 208
    border: fresh.shown ? 8 : 4
    borderColor: fresh.shown ? Theme.goldShade : Theme.rowEdge

    SceneObject { id: fresh; name: card.levelStem + "LevelUp2" }
    Icon {
        id: medal
        x: 16
        y: 20
        size: 176
        source: "achievements/achievement" + card.number

        Badge { anchors.margins: 0; objects: [card.levelStem + "LevelUp"] }
    }
    InkLabel { id: heading; anchors { left: bar.left; right: level.left; rightMargin: Theme.gap } y: 20 }
    InkLabel {
        id: level
        anchors { right: bar.right; verticalCenter: heading.verticalCenter }
        maximumWidth: 220
        size: 40
        color: Theme.good
        object: card.levelStem + "LevelText"
        text: "Level " + value
    }
    InkCaption {
        anchors { left: bar.left; right: bar.right }
        y: 74
        object: card.barStem + "TotalText"
    }
    CountedBar {
        id: bar
        anchors { left: medal.right; right: parent.right; bottom: parent.bottom; margins: 22 }
        fillColor: Theme.sky
        prefix: card.barStem + "Bar"
    }
}
