import QtQuick
import Evermarch

// The home view's ways to a prestige and to a rebirth, and their locks.
Item {
    SideButton {
        id: prestige
        atRight: true
        place: 1
        object: "PrestigeManager.PrestigeButton"
        picture: "icons/prestige"
        caption: "Prestige"
        location: "Prestige"
        tone: open.shown ? Theme.skyTone : Theme.plainTone

        SceneObject { id: open; name: "PrestigeManager.BackButtonBackground" }
        Badge { objects: ["PrestigeManager.PrestigeToHave"] }
    }
    TileLock { tile: prestige; object: "PrestigeManager.PrestigeButtonLocked"; text: "Stage " + value }

    SideButton {
        id: rebirth
        atRight: true
        place: 2
        object: "RebirthManager.RebirthNotReady"
        picture: "icons/rebirth"
        caption: "Rebirth"
        location: "Rebirth"

        Badge { objects: ["RebirthManager.haveRebirth"] }
    }
    TileLock { tile: rebirth; object: "RebirthManager.RebirtLockedButton"; text: "Stage " + value }
}
