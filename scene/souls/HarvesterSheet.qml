import QtQuick
import Evermarch

Sheet {
    title: "Soul harvester"
    closeTo: "Festung"

    Vista {
        picture: "places/soul-harvester"

        VistaPurse { icon: "icons/soul"; object: "SeelenernterManager.soulsSeelenernterText" }
        VistaPurse { second: true; icon: "icons/soul-stone"; object: "SeelenernterManager.currentSoulStoneText" }
    }
    Explanation { picture: "icons/skull"; text: "Every kill brings souls, and more of them at higher stages." }
    Explanation {
        picture: "icons/soul-stone"
        text: "The soul forge turns them into soul stones, which make each later level of the harvest add more."
    }
    Fact { caption: "Souls per kill"; icon: "icons/soul"; object: "SeelenernterManager.soulsPerKillText" }
    LevelCard {
        prefix: "SeelenernterManager.seelenernter"
        picture: "icons/soul"
        title.text: "Harvest"
        effect { object: "SeelenernterManager.soulsCurrentText"; text: effect.value + " souls" }
        buyAction: "SeelenernterManager.BuySeelenernterUpgrade"
        currency: "icons/soul"
    }
    LevelCard {
        prefix: "SeelenernterManager.soulPerLevel"
        picture: "icons/richer-harvest"
        tileColor: Theme.sky
        title.text: "Richer harvest"
        effect { object: "SeelenernterManager.currentSoulPerLevelUpgradeText"; text: effect.value + " per level" }
        buyAction: "SeelenernterManager.BuySoulPerLevelUpgrade"
        currency: "icons/soul-stone"
    }
}
