pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Relics"
    closeTo: "Charakter"

    head: Row {
        spacing: Theme.gap

        Purse {
            anchors.verticalCenter: parent.verticalCenter
            width: 356
            icon: "icons/gem"
            object: "ReliktManager.gemsText"
        }
        BatchButtons { sizes: [1, 10, 50]; choose: "ReliktManager.relicMultiplier"; chosen: "ReliktManager.multiplier" }
    }

    Vista {
        picture: "places/relics"

        VistaCaption { text: "Prestige earns gems. Relics last until a rebirth." }
    }
    Repeater {
        model: [
            { word: "skillPoint", buy: "SkillPoint", art: "attribute",
              name: "Tome of Talent", raises: "AP", color: Theme.gold },
            { word: "coinReward", buy: "CoinReward", art: "coins",
              name: "Horn of Plenty", raises: "coins", color: Theme.go },
            { word: "expReward", buy: "ExpReward", art: "experience",
              name: "Seer's Orb", raises: "experience", color: Theme.frame },
            { word: "dps", buy: "Dps", art: "damage",
              name: "Rune Axe", raises: "damage", color: Theme.danger },
            { word: "def", buy: "Def", art: "defence",
              name: "Jade Aegis", raises: "defence", color: Theme.sky },
            { word: "lp", buy: "Lp", art: "life",
              name: "Heart Amulet", raises: "health", color: Theme.gem },
            { word: "lps", buy: "Heal", art: "regeneration",
              name: "Spring Chalice", raises: "healing", color: Theme.experience }
        ]

        OfferCard {
            id: card

            required property var modelData
            readonly property string prefix: "ReliktManager." + modelData.word

            visible: panel.shown
            picture: "relics/" + modelData.art
            tileColor: modelData.color
            title.text: modelData.name
            detail { object: prefix + "UpgradeLevelText"; text: "Level " + detail.value }
            effect { object: prefix + "PowerText"; text: effect.value + " " + modelData.raises }

            SceneObject { id: panel; name: card.prefix + "Upgrade" }
            BuyButton {
                anchors.fill: parent
                action: "ReliktManager.Buy" + card.modelData.buy + "Upgrade"
                name: "Upgrade " + card.modelData.name
                affordable: card.prefix + "UpgradeToBuy"
                label: card.prefix + "UpgradeText"
                currency: "icons/gem"
            }
        }
    }
}
