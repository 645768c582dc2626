pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Smith"
    closeTo: "Festung"
    head: Vista {
        picture: "places/smith"

        VistaPurse { icon: "icons/gem"; object: "AutomatorManager.gemsText" }
        VistaCaption { text: "A full bar buys that upgrade with your coins." }
    }

    Repeater {
        model: Slots.all

        SmithCard {
            required property var modelData

            slot: modelData
        }
    }
    OfferCard {
        height: 196
        picture: "icons/speed"
        tileColor: Theme.frame
        title.text: "Double speed"
        detail.text: "Halves every wait"
        effect.text: "Outlasts a rebirth"

        SceneObject { id: owned; name: "AutomatorManager.diamantAutoUpgradeBought" }
        BuyButton {
            anchors.fill: parent
            enabled: !owned.shown
            action: "AutomatorManager.BuyDiamantAutoUpgrade"
            name: "Buy double speed"
            affordable: "AutomatorManager.diamantAutoUpgradeToBuy"
            label: "AutomatorManager.doubleUpgradeSpeedText"
            currency: owned.shown ? "icons/check" : "icons/diamond"
        }
    }
}
