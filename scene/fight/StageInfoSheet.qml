import QtQuick
import Evermarch

Sheet {
    title: "Stage info"
    closeTo: "StageInfoClose"

    Fact { caption: "Coins per kill"; coinSet: "StageInfo"; object: "Controller.coinsRewardText" }
    Fact { caption: "Experience per kill"; icon: "icons/exp"; object: "Controller.expRewardText" }
    Fact {
        visible: harvesting.shown
        caption: "Souls per kill"
        icon: "icons/soul"
        object: "SeelenernterManager.soulsPerKillText"

        SceneObject { id: harvesting; name: "FestungsManager.SoulsPerKillHeader" }
    }
    Fact { caption: "Enemy hit"; icon: "icons/sword"; object: "BattleManager.enemyDamageText" }
    Fact { caption: "Battle speed"; icon: "icons/speed"; object: "BattleManager.battleSpeedText" }
    Toggle {
        name: "Show difficulty, not the hit"
        object: "BattleManager.difficultyDisplayON"
        action: "BattleManager.ShowIndicator"
    }
    Explanation {
        picture: "icons/crown"
        text: "Ten enemies make a stage. Every 10th stage ends with a boss, who pays 50 times as much; "
            + "every 100th with a world boss (100 times), every 1000th with a final boss (150 times)."
    }
    Explanation {
        picture: "icons/shield"
        text: "An enemy strikes every two seconds, and your defence softens the hit. "
            + "The more you outclass it, the sooner the next one comes."
    }
    Explanation {
        picture: "icons/tap"
        text: "Each tap on the fight adds 1% to all your values, up to double. The boost fades by 3% a second."
    }
}
