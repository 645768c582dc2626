import QtQuick
import Evermarch

// The header's rank ring, which opens the player's details.
Tappable {
    id: button

    width: ring.width
    height: ring.height + 40
    location: "PlayerData"
    name: "Player details"

    OneOf { id: arrow; names: ["Navigation.PlayerButtonDown", "Navigation.PlayerButtonUp"] }
    RankRing { id: ring; y: button.containsPress ? 6 : 0 }
    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        size: 48
        source: arrow.number === 2 ? "icons/chevron-up" : "icons/chevron-down"
    }
}
