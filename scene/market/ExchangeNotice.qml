import QtQuick
import Evermarch

Notice {
    object: "MarketManager.DiamondRewardScreen"
    icon: "icons/exchange"
    title: "Runes exchanged"

    Amount { object: "MarketManager.showDiamondRewardText"; icon: "icons/diamond" }
}
