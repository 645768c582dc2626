import QtQuick
import Evermarch

// Where the hero stands: stage, wave, pace, and how hard the enemy is.
Item {
    x: 200
    width: 680

    SceneObject { id: infoClosed; name: "Navigation.StageInfoButton" }
    SceneObject { id: infoOpen; name: "Navigation.StageInfoCloseButton" }
    Tappable {
        id: opener
        x: 60
        y: 312
        width: 560
        height: Theme.touch
        visible: infoClosed.shown
        location: "StageInfo"
        name: "Stage info"
    }
    Tappable { anchors.fill: opener; visible: infoOpen.shown; location: "StageInfoClose"; name: "Close stage info" }
    Label {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: opener.containsPress ? 332 : 326
        height: 104
        maximumWidth: 520
        size: Theme.hugeText
        object: "StageManager.stageText"
        text: "Stage " + value
    }
    Icon {
        anchors { left: stage.right; leftMargin: 14; verticalCenter: stage.verticalCenter }
        source: infoOpen.shown ? "icons/chevron-up" : "icons/info"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 434
        spacing: 12

        SceneObject { id: plainWave; name: "BattleManager.waveText" }
        SceneObject { id: pace; name: "StageBackgroundManager.NextBattleSpeed" }
        OneOf { id: rank; names: Game.variants("BattleManager.", ["boss", "worldBoss", "finalBoss"], "WaveText") }
        Chip {
            // The count runs past the stage's last enemy for a frame, and a racing text rests longer.
            readonly property var counts: wave.text.split(" / ")

            visible: plainWave.shown
            icon: "icons/skull"
            text: Math.min(...counts) + " / " + counts[1]

            SceneObject { id: wave; name: "StageManager.waveText" }
        }
        Chip {
            visible: rank.number > 0
            color: rank.number > 1 ? Theme.gemShade : Theme.ribbon
            icon: "icons/crown"
            text: ["", "Boss", "World boss", "Final boss"][rank.number]
        }
        Chip {
            visible: pace.shown
            icon: "icons/speed"
            object: "BattleManager.battleSpeedText"
            text: "Speed " + value
        }
    }

    Tappable {
        id: threat
        x: 160
        y: 456
        width: 360
        height: Theme.touch
        action: "BattleManager.ShowIndicator"
        name: "Switch between difficulty and enemy hit"

        SceneObject { id: difficulty; name: "BattleManager.difficultyIndicator" }
        SceneObject { id: hit; name: "BattleManager.enemyDamageShow" }
        OneOf { id: grade; names: Game.variants("BattleManager.", ["easy", "normal", "difficult"], "ShowText") }
        Chip {
            id: gradeChip
            anchors.horizontalCenter: parent.horizontalCenter
            y: threat.containsPress ? 56 : 50
            visible: difficulty.shown
            color: [Theme.bar, Theme.goShade, Theme.skyShade, Theme.dangerShade][grade.number]
            text: ["", "Easy", "Normal", "Difficult"][grade.number]
        }
        Chip {
            anchors.centerIn: gradeChip
            visible: hit.shown
            icon: "icons/sword"
            object: "BattleManager.enemyDamageText"
            text: "Enemy hit " + value
        }
    }

    Button {
        x: 160
        y: 610
        width: 360
        object: "StageManager.nextStage"
        action: "StageManager.NextStage"
        tone: Theme.goTone
        icon: "icons/skip"
        text: "Next stage"
    }
}
