import QtQuick
import Evermarch

// The grandest pet adopted, beside the hero, or a paw print before the first. It leads to the farm.
Tappable {
    id: pet

    readonly property int number: 6 - strays.number

    width: 180
    height: 168
    visible: farmBuilt.shown
    location: "Farm"
    name: "Pets"

    SceneObject { id: farmBuilt; name: "PetManager.showBattleIcon" }
    // Backwards, so that the first pet that is not adopted counts.
    OneOf { id: strays; names: Game.variants("PetManager.Pet", ["6", "5", "4", "3", "2", "1"], "NotEquipped") }

    Icon { x: 36; y: pet.containsPress ? 68 : 60; size: 96; visible: pet.number === 0; source: "icons/paw" }
    Picture {
        id: figure

        property bool inhaled

        anchors.fill: parent
        source: pet.number > 0 ? "pets/pet" + pet.number : ""
        transform: Scale { origin.y: 156; yScale: pet.containsPress ? 0.92 : figure.inhaled ? 1.03 : 1 }

        Timer {
            interval: 700
            repeat: true
            running: pet.visible && pet.number > 0 && Covers.any === 0
            onTriggered: figure.inhaled = !figure.inhaled
        }
    }
    PetBadge { anchors { topMargin: 16; rightMargin: 24 } }
}
