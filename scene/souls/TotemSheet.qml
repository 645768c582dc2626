pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Hero totems"
    closeTo: "Festung"

    Vista {
        picture: "places/totems"

        VistaPurse { icon: "icons/soul-stone"; object: "TotemsManager.soulStonesText" }
        VistaCaption { text: "Each level adds more. They last until a rebirth." }
    }
    Repeater {
        model: [
            { word: "Dps", art: "damage", name: "Damage totem", raises: "damage" },
            { word: "Def", art: "defence", name: "Defence totem", raises: "defence" },
            { word: "Lp", art: "life", name: "Health totem", raises: "health" },
            { word: "Reg", art: "regeneration", name: "Healing totem", raises: "healing" }
        ]

        LevelCard {
            id: card

            required property var modelData

            prefix: "TotemsManager." + modelData.word.toLowerCase() + "Totem"
            height: 244
            visible: panel.shown
            figure: Picture {
                anchors.centerIn: parent
                width: 168
                height: 224
                source: "totems/" + card.modelData.art
            }
            title.text: modelData.name
            effect { object: card.prefix + "PowerText"; text: effect.value + " " + card.modelData.raises }
            buyAction: "TotemsManager.Buy" + modelData.word + "TotemUpgrade"
            currency: "icons/soul-stone"

            SceneObject { id: panel; name: card.prefix + "Upgrade" }
        }
    }
}
