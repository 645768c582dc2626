import QtQuick
import Evermarch

// The three kinds of prestige. It gives way to the questions that follow.
Item {
    anchors.fill: parent
    visible: !confirmation.shown

    SceneObject { id: confirmation; name: "Navigation.PrePrestigeScreen" }
    SceneObject { id: affordable; name: "PrestigeManager.ToDiamantPrestige" }
    SceneObject { id: cost; name: "PrestigeManager.diamondPriceText" }

    Popup {
        visible: !diamondQuestion.shown
        title: "Choose a prestige"
        closeTo: "PrestigeNO"

        VariantCard {
            variant: 1

            Button {
                anchors.fill: parent
                tone: Theme.gemTone
                text: "Take"
                name: "Normal prestige"
                location: "PrePrestigeScreen"
                onActivated: Game.press("PrestigeManager.Prestige")
            }
        }
        VariantCard {
            variant: 2

            Button {
                anchors.fill: parent
                object: "PrestigeManager.WerbungPrestigeButton"
                tone: Theme.goTone
                text: "Free"
                name: "Bonus prestige"
                location: "WatchPrestigeReward"
            }
        }
        VariantCard {
            variant: 3

            Button {
                anchors.fill: parent
                object: "PrestigeManager.DiamantPrestigeButton"
                tone: affordable.shown ? Theme.goTone : Theme.offTone
                icon: "icons/diamond"
                text: "-" + cost.text
                name: "Double prestige"
                location: "PrestigeSurePopUp"
            }
        }
        Paragraph { align: Qt.AlignHCenter; color: Theme.faded; text: "The fight waits while you choose." }
    }
    OnDemand { id: diamondQuestion; object: "Navigation.PrestigeSureScreen"; DiamondPrestigePopup {} }
}
