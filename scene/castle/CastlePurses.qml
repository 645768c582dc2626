pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The castle's currencies, each from when a building brings it.
Rectangle {
    width: Theme.canvasWidth
    height: flow.height + 2 * flow.y
    color: Theme.frameShade

    Rectangle { width: parent.width; height: Theme.line; color: Theme.ink }
    Flow {
        id: flow
        x: 22
        y: 18
        width: parent.width - x
        spacing: 14

        Purse { width: 336; icon: "icons/gem"; object: "FestungsManager.gemsTotalText" }
        Repeater {
            model: [
                { icon: "material", known: "baumaterial", text: "baumaterialUntereLeisteText" },
                { icon: "soul", known: "SoulsHeader", text: "festungCurrentSoulsText" },
                { icon: "soul-stone", known: "soulStone", text: "soulStoneUntereLeisteText" },
                { icon: "shadow-rune", known: "ShadowRunesFestung", text: "festungCurrentShadowRunesText" }
            ]

            Purse {
                id: purse

                required property var modelData

                width: 336
                visible: known.shown
                icon: "icons/" + modelData.icon
                object: "FestungsManager." + modelData.text

                SceneObject { id: known; name: "FestungsManager." + purse.modelData.known }
            }
        }
    }
}
