import QtQuick
import Evermarch

Sheet {
    title: "Prestige"
    helpTo: "PrestigeInfo"

    SceneObject { id: due; name: "PrestigeManager.ToPrestigeBackground" }
    SceneObject { id: lock; name: "PrestigeManager.PrestigeButtonLocked" }

    Vista {
        picture: "places/prestige"

        Purse { x: 24; y: 24; width: 340; icon: "icons/gem"; object: "PrestigeManager.gemsText" }
        Moved {
            x: parent.width - 190
            y: 30
            object: "PrestigeManager.moveObjectPrestigeLogo"

            Icon { size: 160; source: "icons/prestige" }
        }
        VistaCaption { object: "PrestigeManager.gemsPerStageText" }
    }
    Fact { caption: "Gem boost"; icon: "icons/prestige"; object: "PrestigeManager.gemBoostText" }
    Fact {
        visible: value !== "0"
        caption: "Last prestige"
        icon: "icons/flag"
        object: "PrestigeManager.lastPrestigeText"
        text: "Stage " + value
    }

    Paragraph { align: Qt.AlignHCenter; size: Theme.text; text: "Start over at stage 1, and gain" }
    // A prestige at a late stage pays amounts with long names, so each prize takes a row.
    Prize { wide: true; caption: "Gems"; icon: "icons/gem"; object: "PrestigeManager.gemsToGetText" }
    Prize { wide: true; caption: "Gem boost"; icon: "icons/prestige"; object: "PrestigeManager.gemBoostToGetText" }
    Prize { wide: true; caption: "Strength"; icon: "icons/upgrade"; object: "PrestigeManager.prestigeProzent2Text" }

    CooldownCard {
        id: cooldown
        object: "PrestigeManager.ResetPrestigeTimerButton"
        title.object: "PrestigeManager.prestigeTimerText"

        BuyButton {
            anchors.fill: parent
            action: "PrestigeManager.ResetPrestigeTimer"
            name: "End the cooldown"
            affordable: "PrestigeManager.HaveTimerToReset"
            gain: "Skip"
            label: "PrestigeManager.cooldownPriceText"
            currency: "icons/diamond"
        }
    }
    Button {
        width: parent.width
        visible: !cooldown.visible
        tone: due.shown ? Theme.gemTone : Theme.offTone
        icon: due.shown ? "icons/prestige" : "icons/lock"
        text: due.shown ? "Prestige" : "Reach stage " + lock.text
        textSize: Theme.largeText
        location: "PrestigePopUp"
    }
}
