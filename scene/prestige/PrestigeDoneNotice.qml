import QtQuick
import Evermarch

Notice {
    id: notice

    object: "PrestigeManager.prestigeProzent"
    icon: "icons/prestige"
    title: "Prestige!"

    Label { object: "PrestigeManager.prestigeProzentText"; maximumWidth: notice.room; text: "Gem boost " + value }
}
