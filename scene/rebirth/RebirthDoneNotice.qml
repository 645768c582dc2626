import QtQuick
import Evermarch

Notice {
    id: notice

    object: "RebirthManager.ShowRebirthDone"
    icon: "icons/rebirth"
    title: "Reborn!"

    Label { object: "RebirthManager.rebirthMultiplierText"; maximumWidth: notice.room; text: "Multiplier " + value }
}
