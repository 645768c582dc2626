import QtQuick
import Evermarch

// One minion: how he stands, and the button that hires him, sends him or calls him back.
Card {
    id: card

    required property var minion
    readonly property int number: minion.number
    readonly property bool forSale: number > 1
    readonly property bool hired: !forSale || namePlate.shown

    implicitHeight: 248
    color: selected.shown ? Theme.white : Theme.row
    border: plainFrame.shown ? 4 : 8
    borderColor: selected.shown ? Theme.sky : Theme.rowEdge

    SceneObject { id: selected; name: card.minion.upper + "Selected" }
    SceneObject { id: plainFrame; name: card.minion.upper + "Rahmen" }
    SceneObject { id: namePlate; name: card.forSale ? card.minion.upper + "LevelNameShow" : "" }
    SceneObject { id: atHome; name: card.minion.upper + "Image" }
    SceneObject { id: busy; name: "TaverneManager.ShowRewardButton" + card.number }
    SceneObject { id: resting; name: "TaverneManager.ShowTimer" + card.number }

    Tappable {
        anchors { fill: parent; rightMargin: buttons.width + 32 }
        action: "TaverneManager.NavigateTaverne"
        location: selected.shown ? "Taverne" : card.minion.location
        name: "Record of " + card.minion.name
    }
    MinionPortrait {
        id: portrait
        x: 16
        y: 16
        minion: card.minion
        picture: atHome.shown ? card.minion.art : "minions/on-quest"
        hired: card.hired

        Shown {
            object: card.minion.upper + "OnQuest"

            Icon { x: 108; y: 104; size: 116; source: card.minion.art }
        }
    }
    Column {
        anchors { left: portrait.right; right: buttons.left; margins: 16; verticalCenter: parent.verticalCenter }
        spacing: 10

        Row {
            width: parent.width

            InkLabel { id: title; height: 56; size: 48; text: card.minion.name }
            InkCaption {
                width: parent.width - title.width
                height: 56
                visible: card.hired
                align: Qt.AlignRight
                object: card.minion.lower + "LevelText"
                text: "Level " + value
            }
        }
        CountedBar {
            width: parent.width
            visible: card.hired
            prefix: card.minion.lower + "ExpBar"
            fillColor: Theme.experience
            unit: " XP"
        }
        Paragraph {
            size: Theme.smallText
            color: card.hired && busy.shown ? Theme.good : Theme.faded
            object: card.minion.lower + "QuestTimerOnQuestText"
            text: !card.hired ? "Hire " + card.minion.calling + " to go on quests for you."
                : busy.shown ? "On quest: " + value
                : resting.shown ? "Catching his breath" : "Ready for a quest"
        }
    }
    MinionButtons {
        id: buttons
        anchors { right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
        minion: card.minion
        hired: card.hired
    }
}
