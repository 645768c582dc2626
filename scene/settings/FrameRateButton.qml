import QtQuick
import Evermarch

// One of the frame-rate options, of which the chosen one is green and ticked.
Button {
    id: button

    // Its word in the names of its action and marks.
    required property string option

    action: "SettingsManager.Set" + option + "Fps"
    name: "Frame rate " + text
    tone: [Theme.offTone, Theme.plainTone, Theme.goTone][mark.number]
    icon: mark.number === 2 ? "icons/check" : ""

    OneOf { id: mark; names: Game.variants(button.action, ["OFF", "ON"]) }
}
