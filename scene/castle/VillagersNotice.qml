import QtQuick
import Evermarch

Notice {
    id: notice

    object: "FestungsManager.showEinwohnerBoost"
    icon: "icons/villager"
    title: "One villager per purchase"

    Column {
        Amount {
            maximumWidth: notice.room
            size: Theme.smallText
            icon: "icons/coin-gold"
            object: "FestungsManager.einwohnerBoostText"
            text: value + " coins"
        }
        Amount {
            maximumWidth: notice.room
            size: Theme.smallText
            icon: "icons/material"
            object: "FestungsManager.einwohnerMaterialBoostText"
            text: value + " material"
        }
    }
}
