import QtQuick
import Evermarch

// The head of the hero's figure in any look, in the numbers of `ChosenLook`, with the helmet that he wears.
Item {
    id: portrait

    property int skin: 1
    property int face: 1
    property int hairCut: 1
    property int hairColor: 1
    readonly property real unit: width / 300

    height: 2 * Math.round(120 * unit)
    clip: true

    Item {
        x: -2 * Math.round(60 * portrait.unit)
        y: -2 * Math.round(62 * portrait.unit)
        width: 560 * portrait.unit
        height: 520 * portrait.unit

        Picture { anchors.fill: parent; source: "hero/body"; recolor: Looks.dye(Looks.skins, portrait.skin) }
        Picture { anchors.fill: parent; source: "hero/face" + portrait.face }
        Picture {
            anchors.fill: parent
            visible: helmet.tier === 0
            source: portrait.hairCut > 0 ? "hero/hair" + portrait.hairCut : ""
            recolor: Looks.dye(Looks.hairColors, portrait.hairColor)
        }
        WornItem { id: helmet; art: "helmet"; before: "armor"; after: "Helm"; view: "Char" }
    }
}
