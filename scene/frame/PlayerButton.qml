import QtQuick
import Evermarch

// The header's rank ring, which opens the player's details. Its arrow is a little button on the
// ring's lower right, clear of the stars.
Tappable {
    id: button

    width: ring.width
    height: ring.height
    location: "PlayerData"
    name: "Player details"

    OneOf { id: arrow; names: ["Navigation.PlayerButtonDown", "Navigation.PlayerButtonUp"] }
    RankRing { id: ring; y: button.containsPress ? 6 : 0; size: 176 }
    Plate {
        x: ring.width - 38
        y: ring.y + ring.height - 46
        width: 48
        height: 48
        radius: 24
        color: Theme.frame
        border: 4
        borderColor: Theme.ink

        Icon {
            anchors.centerIn: parent
            size: 34
            source: arrow.number === 2 ? "icons/chevron-up" : "icons/chevron-down"
        }
    }
}
