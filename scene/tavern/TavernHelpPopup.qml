import QtQuick
import Evermarch

Popup {
    title: "About minions"
    closeAction: "TaverneManager.NavigateTaverne"
    closeTo: "Taverne"

    Explanation {
        picture: "minions/on-quest"
        text: "A minion hunts until you end his quest, also while the game is closed. Then he rests for 6 seconds."
    }
    Explanation {
        picture: "icons/chest"
        text: "His kills bring building material and coins, and souls once the harvester stands. "
            + "Your best stage raises the coins and souls."
    }
    Explanation {
        picture: "icons/long-quest"
        text: "Long quests pay more: 1.1x from 30 minutes, 1.5x from 1 hour, 2x "
            + "from 2, 2.5x from 6, 3x from 12, 3.5x from 24 and 4x from 72 hours."
    }
    Explanation {
        picture: "icons/exp"
        text: "Each level makes him kill faster. At levels 5, 10 and 15 he earns a finer frame."
    }
    Explanation {
        picture: "icons/rebirth"
        text: "A rebirth ends all quests unpaid. The minions start over, and all but Olaf must be hired again."
    }
}
