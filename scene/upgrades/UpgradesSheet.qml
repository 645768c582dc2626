pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Upgrades"

    Repeater {
        model: Slots.all

        OfferCard {
            id: card

            required property var modelData
            readonly property string prefix: "UpgradesManager." + modelData.lower

            figure: EquippedItem { slot: card.modelData; colors: card.modelData.word + "UpgradeBG" }
            title.object: "EquipmentManager." + modelData.lower + "UpgradeNameText"
            detail { object: prefix + "UpgradeLevelText"; text: "Level " + detail.value }
            effect.text: modelData.stat
            borderColor: cheapest.shown ? Theme.goShade : Theme.rowEdge

            SceneObject { id: cheapest; name: card.prefix + "BGButton" }
            BuyButton {
                anchors.fill: parent
                action: "UpgradesManager.Buy" + card.modelData.word + "Upgrade"
                name: "Upgrade " + card.modelData.stat
                affordable: card.prefix + "UpgradeToBuy"
                label: card.prefix + "UpgradeText"
                coinSet: card.modelData.coin
            }
        }
    }
}
