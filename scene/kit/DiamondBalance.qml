import QtQuick
import Evermarch

// What the player has to spend, in a popup that asks for diamonds.
Fact {
    caption: "Your diamonds"
    icon: "icons/diamond"
    object: "Controller.diamondsText"
}
