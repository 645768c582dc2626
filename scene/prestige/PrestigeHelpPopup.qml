import QtQuick
import Evermarch

Popup {
    title: "About prestige"
    closeTo: "Prestige"

    Explanation {
        picture: "icons/flag"
        text: "From stage 20 on you can prestige. Your stage, coins and four upgrades start over. All else stays."
    }
    Explanation {
        picture: "icons/gem"
        text: "You get gems for relics and the castle. Each further stage of this run raises them by a tenth."
    }
    Explanation {
        picture: "icons/prestige"
        text: "Every 10 gems earned add 1 to the gem boost. "
            + "It multiplies damage, healing, and what defence and health upgrades give."
    }
    Explanation {
        picture: "icons/diamond"
        text: "The bonus prestige pays a quarter more. For 10 diamonds a prestige pays double."
    }
    Explanation {
        picture: "icons/clock"
        text: "The next prestige is ready 20 minutes later, or at once for 1 diamond."
    }
}
