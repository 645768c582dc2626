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
            { name: "Piglet", raises: "coins per kill", color: Theme.go },
            { name: "Owl", raises: "experience per kill", color: Theme.experience },
            { name: "Spirit fox", raises: "souls per kill", color: Theme.sky },
            { name: "Crystal tortoise", raises: "soul harvest", color: Theme.gold },
            { name: "Griffin", raises: "prestige gems and soul forge upgrades", color: Theme.gem },
            { name: "Dragon", raises: "shadow forge upgrades", color: Theme.frame }
        ]

        PetCard {
            required property int index
            required property var modelData

            number: index + 1
            pet: modelData
        }
    }
}
