pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// What the chosen minion has done so far, laid over the tavern's picture. It is built only while
// it is open.
Shown {
    id: record

    required property var minion

    anchors { fill: parent; margins: Theme.line }
    object: minion.upper + "Screen"

    BuiltWhile {
        when: record.shown

        Item {
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.bar }
            MinionPortrait {
                id: portrait
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 288
                minion: record.minion
                copy: "2"
            }
            Column {
                anchors { left: portrait.right; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
                spacing: 6

                Label {
                    width: parent.width
                    height: 58
                    align: Qt.AlignLeft
                    color: Theme.gold
                    object: record.minion.lower + "LevelText1"
                    text: record.minion.name + ", level " + value
                }
                FactLine { caption: "This quest"; object: record.minion.lower + "QuestTimerText" }
                FactLine { caption: "Longest quest"; object: record.minion.lower + "LongestQuestTimeText" }
                FactLine { caption: "Quests done"; object: record.minion.lower + "TotalQuestsText" }
                FactLine { caption: "Kills per minute"; object: record.minion.lower + "MonsterPerMinuteText" }
                FactLine { caption: "Kills in all"; object: record.minion.lower + "TotalMonsterKilledText" }
            }
        }
    }
}
