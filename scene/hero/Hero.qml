import QtQuick
import Evermarch

// The hero, in layers on one body, with the feet at (280, 490).
Item {
    // Whose objects it follows: "Home", "Char" on the hero screen, or "Arm" in the armory.
    property string view: "Home"
    // The weapon hand's turn in degrees: -10 draws back, 60 strikes.
    property real swing: 0

    width: 560
    height: 520

    Picture { anchors.fill: parent; source: "hero/shadow" }
    Picture { anchors.fill: parent; source: "hero/body" }
    Picture { anchors.fill: parent; source: "hero/loincloth" }
    Picture { anchors.fill: parent; source: "hero/face1" }
    Picture { anchors.fill: parent; source: "hero/hair1" }
    Picture { anchors.fill: parent; source: "hero/hand" }
    Picture { anchors.fill: parent; source: "hero/off-hand" }
}
