import QtQuick
import Evermarch

Sheet {
    title: "Soul forge"
    closeTo: "Festung"
    head: Vista {
        picture: "places/soul-forge"

        VistaPurse { icon: "icons/soul"; object: "SeelenSchmiedeManager.soulsSeelenSchmiedeText" }
        VistaPurse {
            second: true
            icon: "icons/soul-stone"
            object: "SeelenSchmiedeManager.soulStonesSeelenSchmiedeText"
        }
        VistaPurse { y: 104; icon: "icons/diamond"; object: "SeelenSchmiedeManager.seelenSchmiedeDiamondsText" }
        VistaCaption { text: "While it holds souls, it makes soul stones." }
    }

    ForgeBench {
        barPrefix: "SeelenSchmiedeManager.container"
        vessel {
            object: "SeelenSchmiedeManager.containerBar"
            picture: "forges/soul-container"
            liquidColor: Theme.soul
        }
        inputIcon: "icons/soul"
        inputWord: "souls"
        outputIcon: "icons/soul-stone"
        emptyObject: "SeelenSchmiedeManager.HaveActionContainerEmpty"
        rateObject: "SeelenSchmiedeManager.soulStoneToGetText"
        waitingObject: "SeelenSchmiedeManager.soulStonesToGetButtonText"
        pourAction: "SeelenSchmiedeManager.SeelenContainerFill"
        collectAction: "SeelenSchmiedeManager.GetSoulstones"
    }
    LevelCard {
        prefix: "SeelenSchmiedeManager.seelenContainer"
        picture: "icons/container"
        title.text: "Capacity"
        effect.text: "Holds more souls"
        buyAction: "SeelenSchmiedeManager.BuySeelenContainerUpgrade"
        currency: "icons/soul"
    }
    LevelCard {
        prefix: "SeelenSchmiedeManager.soulStoneToGet"
        picture: "icons/anvil"
        tileColor: Theme.gold
        title.text: "Stones per second"
        effect.text: "Also drains faster"
        buyAction: "SeelenSchmiedeManager.BuySoulStoneToGetUpgrade"
        currency: "icons/soul"
    }
    LevelCard {
        prefix: "SeelenSchmiedeManager.offlineTime"
        levelObject: "SeelenSchmiedeManager.offlineTimeLevelText"
        picture: "icons/moon"
        tileColor: Theme.skyShade
        title.text: "Offline work"
        effect { object: "SeelenSchmiedeManager.offlineTimeTotalText"; text: "Up to " + Clock.read(effect.value) }
        buyAction: "SeelenSchmiedeManager.BuyOfflineTimeUpgrade"
        currency: "icons/diamond"
    }
}
