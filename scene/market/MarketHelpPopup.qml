import QtQuick
import Evermarch

Popup {
    title: "About the market"
    closeTo: "Market"

    Explanation {
        picture: "icons/villager"
        text: "Every upgrade is yours for good, and brings a villager who stays through a rebirth."
    }
    Explanation {
        picture: "icons/exchange"
        text: "The shadow forge makes runes. 10 buy a diamond, but 0.01 must be left over."
    }
    Explanation {
        picture: "market/battle-speed"
        text: "Battle speed shortens the wait after each kill, down to a third."
    }
    Explanation {
        picture: "market/castle-stage"
        text: "Early castle lowers the stage that the castle needs after a rebirth."
    }
    Explanation {
        picture: "market/kill-power"
        text: "Offline time is the longest absence that pays. Kill power multiplies its kills, and those of time skips."
    }
    Explanation {
        picture: "market/rebirth-power"
        text: "Start gems, smith power and rebirth points are what each new life begins with. "
            + "Rebirth power raises what a rebirth adds."
    }
    Explanation {
        picture: "market/stage-points"
        text: "Stage points give an extra attribute point (AP) every 100 new stages; "
            + "each further level takes one off, down to 25."
    }
}
