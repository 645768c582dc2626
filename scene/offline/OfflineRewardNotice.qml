import QtQuick
import Evermarch

Notice {
    object: "OfflineManager.RewardScreen"
    icon: "icons/moon"
    title: "Offline reward"

    SceneObject { id: souls; name: "OfflineManager.SoulsToGet" }
    Amount { size: Theme.smallText; object: "OfflineManager.earnedGold2Text"; coinSet: "ShowOfflineReward" }
    Amount { size: Theme.smallText; object: "OfflineManager.earnedExp2Text"; icon: "icons/exp" }
    Amount {
        size: Theme.smallText
        object: "OfflineManager.earnedSouls2Text"
        icon: "icons/soul"
        visible: souls.shown
    }
}
