import QtQuick
import Evermarch

// Hire, send or collect: one at a time. Nothing else keeps a minion who is not hired at home.
Item {
    id: buttons

    required property var minion
    required property bool hired
    readonly property int number: minion.number

    width: 252
    height: 176

    SceneObject { id: sendable; name: "TaverneManager.sendMinion" + buttons.number + "OnQuestButton" }
    SceneObject { id: collectable; name: "TaverneManager.ShowReward" + buttons.number + "Text" }
    SceneObject { id: breakTime; name: buttons.minion.lower + "BreakTimeText" }

    TileButton {
        anchors.fill: parent
        visible: buttons.hired && sendable.shown
        action: "TaverneManager.SendMinion" + buttons.number + "OnQuest"
        name: "Send " + buttons.minion.name
        tone: Theme.goTone
        picture: "icons/map"
        caption: "Send"
    }
    TileButton {
        anchors.fill: parent
        object: "TaverneManager.showMinion" + buttons.number + "QuestRewardButton"
        action: "TaverneManager.NavigateTaverne"
        location: buttons.minion.location + "QuestReward"
        name: "Reward of " + buttons.minion.name
        tone: collectable.shown ? Theme.goldTone : Theme.offTone
        picture: "icons/chest"
        caption: "Reward"

        Badge { objects: [buttons.minion.upper + "LevelUp"] }
    }
    Lock { object: "TaverneManager.BlockReardButton" + buttons.number; text: "Rests\n" + Clock.read(breakTime.text) }
    BuyButton {
        id: hire

        // The first minion has no offer.
        function named(field: string): string {
            return buttons.number > 1 ? "TaverneManager." + field.replace("#", buttons.number) : ""
        }

        anchors.fill: parent
        visible: offer.shown
        action: named("BuyMinion#")
        name: "Hire " + buttons.minion.name
        affordable: named("ToBuyMinion#Background")
        label: named("buyMinion#Text")
        gain: "Hire"
        currency: "icons/gem"

        SceneObject { id: offer; name: hire.named("ToBuyMinion#Button") }
    }
}
