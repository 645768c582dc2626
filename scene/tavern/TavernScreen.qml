import QtQuick
import Evermarch

// The tavern with its popups, which the rules leave as they are when it closes.
Item {
    TavernSheet {}
    OnDemand { object: "TaverneManager.Minion1QuestRewardScreen"; MinionRewardPopup { minion: Minions.all[0] } }
    OnDemand { object: "TaverneManager.Minion2QuestRewardScreen"; MinionRewardPopup { minion: Minions.all[1] } }
    OnDemand { object: "TaverneManager.Minion3QuestRewardScreen"; MinionRewardPopup { minion: Minions.all[2] } }
    OnDemand { object: "TaverneManager.Minion4QuestRewardScreen"; MinionRewardPopup { minion: Minions.all[3] } }
    OnDemand { object: "TaverneManager.TaverneInfoScreen"; TavernHelpPopup {} }
}
