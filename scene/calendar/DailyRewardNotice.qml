import QtQuick
import Evermarch

Notice {
    object: "DailyRewardManager.ShowDailyReward"
    icon: "icons/gift"
    title: "Daily reward"

    Amount { object: "DailyRewardManager.dailyRewardText"; icon: "icons/diamond" }
}
