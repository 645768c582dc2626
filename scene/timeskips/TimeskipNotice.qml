import QtQuick
import Evermarch

Notice {
    object: "TimeskipManager.RewardScreen"
    icon: "icons/time-skip"
    title: "Time skipped"

    SceneObject { id: souls; name: "TimeskipManager.SoulsActiveReward" }
    Amount { size: Theme.smallText; object: "TimeskipManager.earnedGoldText"; coinSet: "ShowTimeSkipReward" }
    Amount { size: Theme.smallText; object: "TimeskipManager.earnedExpText"; icon: "icons/exp" }
    Amount {
        size: Theme.smallText
        object: "TimeskipManager.earnedSoulsText"
        icon: "icons/soul"
        visible: souls.shown
    }
}
