import QtQuick
import Evermarch

// The first of two questions: what a rebirth takes, and what it leaves.
Popup {
    title: "Are you sure?"
    closeTo: "Rebirth"

    SceneObject { id: points; name: "RebirthManager.showAPperRebirthText" }

    Stakes {
        lost: true
        caption: "Lost, with relics, skills and pets"
        things: [
            { icon: "icons/flag", word: "Stage" },
            { icon: "icons/star", word: "Level" },
            { icon: "icons/gem", word: "Gems" },
            { icon: "icons/castle", word: "Castle" },
            { icon: "icons/armor", word: "Items" }
        ]
    }
    Stakes {
        caption: "Kept, with achievements and market upgrades"
        things: [
            { icon: "icons/diamond", word: "Diamonds" },
            { icon: "icons/shadow-rune", word: "Runes" },
            { icon: "icons/training", word: "Trainings" },
            { icon: "icons/mirror", word: "Looks" }
        ]
    }
    Fact { caption: "Rebirth multiplier"; icon: "icons/rebirth"; object: "RebirthManager.rebirthMultiplierToGetText" }
    Fact {
        visible: points.shown
        caption: "Starting AP grow by"
        icon: "icons/attribute-point"
        object: "RebirthManager.preRebirthAPtoGetText"
    }
    ButtonRow {
        id: buttons

        Button { width: buttons.share; text: "Not yet"; location: "Rebirth" }
        Button { width: buttons.share; tone: Theme.goTone; text: "Go on"; location: "PreRebirthScreen" }
    }
}
