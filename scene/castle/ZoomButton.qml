import QtQuick
import Evermarch

// Grey at its end of the range.
Button {
    id: button

    // "In" or "Out".
    required property string way

    width: Theme.touch
    icon: "icons/zoom-" + way.toLowerCase()
    name: "Zoom " + way.toLowerCase()
    tone: look.number === 1 ? Theme.skyTone : Theme.offTone

    OneOf { id: look; names: Game.variants("FestungsManager.Zoom" + button.way, ["", "Max"]) }
}
