import QtQuick
import Evermarch

// The hero, in layers on one body, with the feet at (280, 490). Another `width` draws it sharply
// at another size, which `scale` does not.
Item {
    id: hero

    // Whose objects it follows: "Home", "Char" on the hero screen, or "Arm" in the armory.
    property string view: "Home"
    // The weapon hand's turn in degrees: -10 draws back, 60 strikes.
    property real swing: 0

    readonly property real unit: width / 560
    // The home view has only hands, weapons and shields of its own.
    readonly property string bodyView: view === "Arm" ? "Arm" : "Char"
    readonly property string handView: ({ Home: "Home", Char: "", Arm: "Armory" })[view]
    readonly property var handSkin: Looks.dye(Looks.skins, hands.number)

    width: 560
    height: Math.round(520 * unit)

    ChosenLook { id: look; view: hero.bodyView }
    OneOf {
        id: hands
        names: Game.family("CharScreenManager.Hautfarbe" + hero.handView, 10, "Hand")
    }
    OneOf { id: wings; names: Game.family("RebirthManager.RebirthWings", 5) }
    SceneObject { id: loincloth; name: "EquipmentManager.LendenSchurz" + hero.bodyView }

    Picture { anchors.fill: parent; source: wings.number > 0 ? "hero/wings" + wings.number : "" }
    Picture { anchors.fill: parent; source: "hero/shadow" }
    Shown {
        anchors.fill: parent
        object: "EquipmentManager.HandSchattenHome"

        Picture { anchors.fill: parent; source: "hero/shield-shadow" }
    }
    Picture { anchors.fill: parent; source: "hero/body"; recolor: Looks.dye(Looks.skins, look.skin) }
    // A transmog is worn over an empty slot too, and then leaves no room for loincloth or hair.
    Picture { anchors.fill: parent; visible: loincloth.shown && armor.tier === 0; source: "hero/loincloth" }
    WornItem { id: armor; art: "armor"; view: hero.bodyView }
    Picture { anchors.fill: parent; source: "hero/face" + look.face }
    Picture {
        anchors.fill: parent
        visible: helmet.tier === 0
        source: look.hairCut > 0 ? "hero/hair" + look.hairCut : ""
        recolor: Looks.dye(Looks.hairColors, look.hairColor)
    }
    WornItem { id: helmet; art: "helmet"; before: "armor"; after: "Helm"; view: hero.bodyView }
    Item {
        anchors.fill: parent
        transform: Rotation { origin.x: 386 * hero.unit; origin.y: 388 * hero.unit; angle: hero.swing }

        WornItem { art: "weapon"; view: hero.view }
        Picture { anchors.fill: parent; source: "hero/hand"; recolor: hero.handSkin }
    }
    Item {
        // In steps of two units, so that the shield arm is painted only a few times a second.
        y: 2 * Math.round(guard.y / 2)
        width: hero.width
        height: hero.height

        SceneObject { id: guard; name: hero.view === "Home" ? "EquipmentManager.moveObjectHome" : "" }
        Picture { anchors.fill: parent; source: "hero/off-hand"; recolor: hero.handSkin }
        WornItem { art: "shield"; view: hero.view }
    }
}
