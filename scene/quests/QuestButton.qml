import QtQuick
import Evermarch

// The way to the quest from the home view, or the lock in its place.
SideButton {
    id: button

    atRight: true
    place: 0
    picture: "icons/quest"
    caption: "Quest"
    location: "Quests"
    tone: sheetOpen.shown ? Theme.skyTone : Theme.plainTone

    SceneObject { id: sheetOpen; name: "QuestManager.BackButtonBackground" }
    Shown {
        anchors.fill: parent
        object: "QuestManager.QuestButton"

        Badge { objects: ["QuestManager.haveReward"] }
    }
    TileLock { parent: button; tile: button; object: "QuestManager.QuestButtonLocked"; text: "Stage " + value }
}
