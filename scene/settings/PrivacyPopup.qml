import QtQuick
import Evermarch

Popup {
    title: "Privacy"
    closeTo: "Settings"

    Emblem { picture: "icons/privacy" }
    Paragraph { align: Qt.AlignHCenter; size: Theme.text; text: "Nothing leaves your device." }
    Explanation {
        picture: "icons/lock"
        text: "Evermarch has no account, no server and no tracking. It never goes online."
    }
    Explanation {
        picture: "icons/chest"
        text: "Your progress, your settings, the names you choose and "
            + "the time you last played are saved on this device only."
    }
    Explanation { picture: "icons/reset"; text: "Delete the game's data, and all of it is gone." }
}
