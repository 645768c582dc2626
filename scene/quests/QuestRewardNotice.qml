import QtQuick
import Evermarch

Notice {
    object: "QuestManager.showReward"
    icon: "icons/chest"
    title: "Quest reward"

    CoinTier { id: coin; set: "ShowQuestReward" }
    // It keeps the coin that was paid: the tier moves on to the next quest's reward.
    Amount { object: "QuestManager.coinRewardText"; onValueChanged: icon = coin.icon }
    Amount { object: "QuestManager.materialShowRewardText"; icon: "icons/material" }
}
