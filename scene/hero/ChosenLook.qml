import QtQuick
import Evermarch

// The look that the player chose, in numbers from 1. The hair's are 0 under a helmet.
QtObject {
    id: look

    // Whose objects it follows: "Char" or "Arm".
    property string view: "Char"

    readonly property int skin: skins.number
    readonly property int face: Math.max(1, faces.number)
    readonly property int hairCut: Math.ceil(styles.number / 4)
    readonly property int hairColor: (styles.number - 1) % 4 + 1

    readonly property OneOf skins: OneOf {
        names: Game.family("CharScreenManager.Hautfarbe" + (look.view === "Arm" ? "Armory" : ""), 10)
    }
    readonly property OneOf faces: OneOf { names: Game.family("CharScreenManager.Face", 4, look.view) }
    readonly property OneOf styles: OneOf {
        names: Array.from({ length: 12 }, (_, style) =>
            "CharScreenManager.Frisur" + (Math.floor(style / 4) + 1) + "Farbe" + (style % 4 + 1) + look.view)
    }
}
