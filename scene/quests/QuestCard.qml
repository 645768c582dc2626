import QtQuick
import Evermarch

// What the quest asks for, and how far it has come.
Card {
    id: card

    property bool completed: false
    // In the order of the kinds of quest.
    readonly property var pictures: [
        "monsters/enemy1", "icons/coin-copper", "icons/star", "icons/prestige", "icons/upgrade",
        "monsters/boss1", "icons/calendar", "icons/trophy", "icons/paw", "icons/training",
        "icons/flag", "icons/soul", "icons/skull", "icons/clock", "icons/moon",
        "icons/sword", "monsters/goblin1", "icons/attribute-point", "icons/relic", "icons/wall",
        "minions/minion1", "icons/soul-stone", "monsters/world-boss1"
    ]

    implicitHeight: 272
    borderColor: completed ? Theme.goShade : Theme.rowEdge

    OneOf { id: kind; names: Game.family("QuestManager.questImage", card.pictures.length) }
    Tile {
        id: tile
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 200
        color: card.completed ? Theme.go : Theme.sky
        picture: card.completed ? "icons/chest" : card.pictures[kind.number - 1] ?? "icons/quest"
    }
    InkLabel {
        id: name
        anchors {
            left: tile.right
            right: parent.right
            top: parent.top
            bottom: bar.top
            topMargin: 20
            leftMargin: 24
            rightMargin: 24
        }
        size: 48
        wrap: true
        color: card.completed ? Theme.good : Theme.ink
        object: "QuestManager.questNameText"
    }
    CountedBar {
        id: bar
        anchors { left: name.left; right: name.right; bottom: parent.bottom; bottomMargin: 20 }
        height: 76
        prefix: "QuestManager.questBar"
        unit: minutes.shown ? " min" : ""

        SceneObject { id: minutes; name: "QuestManager.questBarMinutes" }
    }
}
