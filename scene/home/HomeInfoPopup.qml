import QtQuick
import Evermarch

Popup {
    title: "How to play"
    closeTo: "Home"

    Explanation {
        picture: "monsters/enemy1"
        text: "Your hero fights without your help. Ten monsters make a stage, and every tenth stage ends with a boss."
    }
    Explanation { picture: "icons/tap"; text: "Tap the fight fast to make your hero up to twice as strong." }
    Explanation {
        picture: "icons/coin-copper"
        text: "Monsters drop coins. Spend them on damage, defence, health and healing."
    }
    Explanation {
        picture: "icons/star"
        text: "Experience raises your level, and each level brings a point for your skills."
    }
    Explanation {
        picture: "icons/prestige"
        text: "Stuck? From stage 20 on, a prestige trades your run for gems and lasting strength."
    }
    Explanation { picture: "icons/moon"; text: "Your hero keeps earning while you are away." }
}
