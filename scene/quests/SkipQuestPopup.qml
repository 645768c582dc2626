import QtQuick
import Evermarch

Popup {
    title: "Finish now?"
    closeTo: "Quests"

    Emblem { picture: "icons/quest" }
    Paragraph {
        align: Qt.AlignHCenter
        text: "The quest counts as completed at once, and you can claim its whole reward."
    }
    DiamondBalance {}
    ButtonRow {
        id: buttons

        Button { width: buttons.share; height: 164; text: "Not now"; location: "Quests" }
        BuyButton {
            width: buttons.share
            height: 164
            action: "QuestManager.FinishQuest"
            name: "Finish the quest"
            gain: "Finish"
            affordable: "QuestManager.finishQuestToBuy2"
            label: "QuestManager.finishQuestText"
            currency: "icons/diamond"
        }
    }
}
