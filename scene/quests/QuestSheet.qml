import QtQuick
import Evermarch

Sheet {
    title: "Quest"
    closeTo: "CloseScreensToHome"

    SceneObject { id: done; name: "QuestManager.currentQuestCompleted" }
    SceneObject { id: waiting; name: "QuestManager.claimButtonWait" }
    SceneObject { id: skippable; name: "QuestManager.showFinishQuest" }

    QuestCard { completed: done.shown }
    ButtonRow {
        id: prizes

        Prize { width: prizes.share; caption: "Coins"; coinSet: "QuestReward"; object: "QuestManager.questRewardText" }
        Prize {
            width: prizes.share
            caption: "Building material"
            icon: "icons/material"
            object: "QuestManager.materialRewardText"
        }
    }
    Footnote {
        align: Qt.AlignHCenter
        text: "Claim the reward to get a new quest. The higher your best stage is by then, the more it pays."
    }
    ButtonRow {
        id: buttons
        count: skippable.shown ? 2 : 1

        BuyButton {
            width: buttons.share
            height: 164
            visible: skippable.shown
            action: "QuestManager.AreYouSureFinishQuest"
            name: "Finish the quest now"
            gain: "Finish now"
            affordable: "QuestManager.finishQuestToBuy"
            label: "QuestManager.finishQuestText"
            currency: "icons/diamond"
        }
        Button {
            width: buttons.share
            height: 164
            action: "QuestManager.ClaimQuestReward"
            tone: waiting.shown ? Theme.offTone : Theme.goTone
            icon: "icons/chest"
            text: "Claim"
            textSize: Theme.largeText
        }
    }
}
