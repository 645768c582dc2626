import QtQuick
import Evermarch

Sheet {
    title: "Wall"
    closeTo: "Festung"

    Vista {
        picture: "places/wall"

        VistaPurse { icon: "icons/material"; object: "MauerManager.currentMaterialText" }
    }
    Explanation {
        picture: "icons/castle"
        text: "The wall raises your damage, defence, health and healing. "
            + "It grows grander every ten levels, up to level 50."
    }
    Explanation {
        picture: "icons/material"
        text: "Its material comes from the tavern's minions, from quests and from goblins."
    }
    Fact { caption: "Boost to all hero stats"; icon: "icons/power"; object: "MauerManager.mauerTotalBoostText" }
    OfferCard {
        picture: "icons/wall"
        title.text: "Raise the wall"
        detail { object: "MauerManager.mauerLevelText"; text: "Level " + detail.value }
        effect { object: "MauerManager.mauerBaseBoostText"; text: "Boost grows " + effect.value }

        BuyButton {
            anchors.fill: parent
            action: "MauerManager.BuyMauerUpgrade"
            name: "Raise the wall"
            affordable: "MauerManager.toBuyMauerUpgrade"
            label: "MauerManager.mauerUpgradeCostText"
            gain: "+1 level"
            currency: "icons/material"
        }
    }
}
