pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Farm"
    closeTo: "Festung"

    head: Fact { caption: "Boost to all hero stats"; icon: "icons/power"; object: "PetManager.TotalPetBoostText" }

    Vista {
        picture: "places/farm"

        VistaCaption { text: "Pets train as you play. Each full bar earns a level." }
    }
    Repeater {
        model: [
            { name: "Piglet", stage: 75, raises: "coins per kill", color: Theme.go },
            { name: "Owl", stage: 200, raises: "experience per kill", color: Theme.experience },
            { name: "Spirit fox", stage: 400, raises: "souls per kill", color: Theme.sky },
            { name: "Crystal tortoise", stage: 600, raises: "soul harvest", color: Theme.gold },
            { name: "Griffin", stage: 800, raises: "prestige gems and soul forge upgrades", color: Theme.gem },
            { name: "Dragon", stage: 1000, raises: "shadow forge upgrades", color: Theme.frame }
        ]

        PetCard {
            required property int index
            required property var modelData

            number: index + 1
            pet: modelData
        }
    }
}
