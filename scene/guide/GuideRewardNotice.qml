import QtQuick
import Evermarch

Notice {
    object: "BeginnerGuideManager.ShowGuideReward"
    icon: "icons/guide"
    title: "Guide reward"

    Amount { object: "BeginnerGuideManager.currentReward2Text"; icon: "icons/diamond" }
}
