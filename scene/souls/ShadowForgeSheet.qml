import QtQuick
import Evermarch

Sheet {
    title: "Shadow forge"
    closeTo: "Festung"

    Vista {
        picture: "places/shadow-forge"

        VistaPurse { icon: "icons/soul-stone"; object: "SchattenSchmiedeManager.soulStonesSchattenSchmiedeText" }
        VistaPurse {
            second: true
            icon: "icons/shadow-rune"
            object: "SchattenSchmiedeManager.shadowRunesSchattenSchmiedeText"
        }
    }
    Paragraph {
        text: "While it holds soul stones and the game is open, it makes shadow runes. "
            + "The market trades them for diamonds."
    }
    ForgeBench {
        barPrefix: "SchattenSchmiedeManager.shadowRunesContainer"
        vessel {
            object: "SchattenSchmiedeManager.ShadowRunesContainerBar"
            picture: "forges/shadow-container"
            liquidColor: Theme.gem
        }
        inputIcon: "icons/soul-stone"
        inputWord: "soul stones"
        outputIcon: "icons/shadow-rune"
        emptyObject: "SchattenSchmiedeManager.HaveActionShadowRunesContainerEmpty"
        rateObject: "SchattenSchmiedeManager.shadowRunesToGetText"
        waitingObject: "SchattenSchmiedeManager.shadowRunesToGetButtonText"
        pourAction: "SchattenSchmiedeManager.ShadowRunesContainerFill"
        collectAction: "SchattenSchmiedeManager.GetShadowRunes"
    }
    LevelCard {
        prefix: "SchattenSchmiedeManager.shadowRunesContainer"
        picture: "icons/shadow-jar"
        title.text: "Capacity"
        effect.text: "Holds more stones"
        buyAction: "SchattenSchmiedeManager.BuyShadowRunesContainerUpgrade"
        currency: "icons/soul-stone"
    }
    LevelCard {
        prefix: "SchattenSchmiedeManager.shadowRunesToGet"
        picture: "icons/shadow-anvil"
        tileColor: Theme.gem
        title.text: "Runes per second"
        effect.text: "Also drains faster"
        buyAction: "SchattenSchmiedeManager.BuyShadowRunesToGetUpgrade"
        currency: "icons/soul-stone"
    }
}
