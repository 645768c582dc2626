import QtQuick
import Evermarch

// What the quest asks for, and how far it has come.
Card {
    id: card

    property bool completed: false
    // A quest is told by its words: the first row whose word is in its name gives the picture.
    readonly property var pictures: [
        ["Completed", "icons/chest"], ["Monsters", "monsters/enemy1"], ["Coins", "icons/coin-copper"],
        ["Hero", "icons/star"], ["Prestige", "icons/prestige"], ["equipment", "icons/upgrade"],
        ["Bosses", "monsters/boss1"], ["Daily", "icons/calendar"], ["Achievement", "icons/trophy"],
        ["a pet", "icons/paw"], ["Training", "icons/training"], ["stages", "icons/flag"],
        ["souls", "icons/soul"], ["Die", "icons/skull"], ["online", "icons/clock"],
        ["Close", "icons/moon"], ["damage", "icons/sword"], ["goblin", "monsters/goblin1"],
        ["attribute", "icons/attribute-point"], ["relics", "icons/relic"], ["wall", "icons/wall"],
        ["tavern", "minions/minion1"], ["stones", "icons/soul-stone"], ["World", "monsters/world-boss1"]
    ]

    implicitHeight: 272
    borderColor: completed ? Theme.goShade : Theme.rowEdge

    Tile {
        id: tile
        x: 20
        y: 20
        width: 232
        height: 232
        color: card.completed ? Theme.go : Theme.sky
        picture: card.pictures.find(row => name.value.includes(row[0]))?.[1] ?? "icons/quest"
    }
    InkLabel {
        id: name
        anchors { left: tile.right; right: parent.right; top: tile.top; bottom: bar.top; leftMargin: 24; rightMargin: 24 }
        size: 48
        wrap: true
        color: card.completed ? Theme.good : Theme.ink
        object: "QuestManager.questNameText"
    }
    Bar {
        id: bar
        anchors { left: name.left; right: name.right; bottom: tile.bottom }
        height: 76
        fill: "QuestManager.questBarFill"
        eased: "QuestManager.questBarFillSmooth"
        text: progress.text + " / " + goal.text + (/\dmin/.test(name.value) ? " min" : "")

        SceneObject { id: progress; name: "QuestManager.questBarCurrentText" }
        SceneObject { id: goal; name: "QuestManager.questBarNextText" }
    }
}
