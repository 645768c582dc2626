import QtQuick
import Evermarch

Notice {
    object: "ShopManager.ShowDiamantReward"
    icon: "icons/gift"
    title: "Thank you for watching!"

    Amount { object: "ShopManager.diamantRewardText"; icon: "icons/diamond" }
}
