import QtQuick
import Evermarch

Sheet {
    title: "Your hero"

    Vista {
        picture: "places/camp"

        Hero { x: 10; y: 8; width: 350; view: "Char" }
        RankRing { anchors { right: parent.right; top: parent.top; margins: 16 } }
    }
    Fact { caption: "Hero power"; icon: "icons/power"; object: "BattleManager.heroPowerText" }
    Fact { caption: "Gem boost"; icon: "icons/prestige"; object: "PrestigeManager.gemBoostText" }
    Fact { caption: "Rebirth multiplier"; icon: "icons/rebirth"; object: "RebirthManager.rebirthTotalMultiplierText" }
    Fact { caption: "Experience"; icon: "icons/exp"; object: "ExpSystem.expBarText" }

    Paragraph { align: Qt.AlignHCenter; size: Theme.text; text: "Your records" }
    Fact { caption: "Highest hero power"; icon: "icons/trophy"; object: "BattleManager.heroPowerSettingsText" }
    Fact { caption: "Highest level"; icon: "icons/star"; object: "ExpSystem.highestPlayerLevelText" }
    Fact { caption: "Highest stage"; icon: "icons/flag"; object: "StageManager.stageMaxLeaderText" }
    Paragraph {
        align: Qt.AlignHCenter
        color: Theme.faded
        text: "Hero power grows with your level and those of your upgrades, relics, totems, items, trainings and pets."
    }
}
