import QtQuick
import Evermarch

Popup {
    title: "About rebirth"
    closeTo: "Rebirth"

    Explanation {
        picture: "icons/flag"
        text: "The first rebirth needs stage 300, and each later one 40 stages more."
    }
    Explanation {
        picture: "icons/rebirth"
        text: "Each stage beyond 250 adds 0.02 to your multiplier on damage, defence, health and healing. "
            + "The fourth rebirth adds twice that, the fifth three times, and so on."
    }
    Explanation {
        picture: "icons/reset"
        text: "Nearly all starts over, even the gem boost and the castle. "
            + "You keep diamonds, shadow runes, trainings, market upgrades, achievements and looks."
    }
    Explanation {
        picture: "hero/wings5"
        text: "Your first rebirth gives you wings. They grow grander with the 5th, 10th, 15th and 20th."
    }
    Explanation {
        picture: "icons/clock"
        text: "After a rebirth you wait 6 hours, plus half an hour for each so far. Skipping costs 3 diamonds an hour."
    }
}
