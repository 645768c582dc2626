import QtQuick
import Evermarch

// What one kind of treasure goblin has dropped.
Notice {
    id: notice

    // "Gold", "Exp", "Soul" or "Material".
    required property string kind
    required property string loot
    property alias lootIcon: amount.icon
    property alias coinSet: amount.coinSet

    object: "BattleManager.goblin" + kind + "Reward"
    icon: "icons/chest"
    title: "Treasure goblin!"

    Amount {
        id: amount
        maximumWidth: notice.room
        object: "BattleManager.goblin" + notice.kind + "RewardText"
        text: value + " " + notice.loot
    }
}
