import QtQuick
import Evermarch

Popup {
    id: popup

    required property var minion

    title: minion.name + "'s quest"
    closeAction: "TaverneManager.NavigateTaverne"
    closeTo: minion.location

    SceneObject { id: souls; name: popup.minion.upper + "QuestSoulsToGet" }
    SceneObject { id: levelUp; name: popup.minion.upper + "LevelUp2" }

    Emblem { picture: popup.minion.art }
    Fact { caption: "Time on the quest"; icon: "icons/clock"; object: popup.minion.lower + "QuestTimerPopUpText" }
    Fact { caption: "Time multiplier"; icon: "icons/long-quest"; object: popup.minion.lower + "MultiplierText" }
    Fact { caption: "Monsters killed"; icon: "icons/skull"; object: popup.minion.lower + "MonsterKilledText" }
    Paragraph { align: Qt.AlignHCenter; text: "From 10 seconds on, ending the quest pays:" }
    Fact { caption: "Coins"; coinSet: popup.minion.location; object: popup.minion.lower + "EarnedGoldText" }
    Fact { caption: "Building material"; icon: "icons/material"; object: popup.minion.lower + "EarnedBaumaterialText" }
    Fact { visible: souls.shown; caption: "Souls"; icon: "icons/soul"; object: popup.minion.lower + "EarnedSoulsText" }
    Fact {
        caption: "His experience" + (levelUp.shown ? ": a new level!" : "")
        icon: "icons/exp"
        object: popup.minion.lower + "EarnedExpText"
        borderColor: levelUp.shown ? Theme.go : Theme.rowEdge
    }
    Button {
        width: parent.width
        tone: Theme.goTone
        icon: "icons/chest"
        text: "End the quest"
        action: "TaverneManager.EndMinion" + popup.minion.number + "Quest"
    }
}
