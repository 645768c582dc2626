import QtQuick
import Evermarch

// What the chosen minion has done so far, laid over the tavern's picture.
Shown {
    id: record

    required property var minion

    anchors { fill: parent; margins: Theme.line }
    object: minion.upper + "Screen"

    component Entry: Item {
        property alias caption: words.text
        property alias object: figure.object

        width: parent?.width ?? 0
        height: 50

        Label { id: words; height: 50; size: Theme.smallText; color: Theme.row }
        Label {
            id: figure
            anchors { left: words.right; right: parent.right; leftMargin: Theme.gap }
            height: 50
            align: Qt.AlignRight
            size: Theme.smallText
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.shadow }
    MinionPortrait { id: portrait; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 288; minion: record.minion; copy: "2" }
    Column {
        anchors { left: portrait.right; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            height: 58
            align: Qt.AlignLeft
            color: Theme.gold
            object: record.minion.lower + "LevelText1"
            text: record.minion.name + ", level " + value
        }
        Entry { caption: "This quest"; object: record.minion.lower + "QuestTimerText" }
        Entry { caption: "Longest quest"; object: record.minion.lower + "LongestQuestTimeText" }
        Entry { caption: "Quests done"; object: record.minion.lower + "TotalQuestsText" }
        Entry { caption: "Kills per minute"; object: record.minion.lower + "MonsterPerMinuteText" }
        Entry { caption: "Kills in all"; object: record.minion.lower + "TotalMonsterKilledText" }
    }
}
