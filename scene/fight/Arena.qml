import QtQuick
import Evermarch

// The two fighters with their bars. A tap anywhere on them spurs the hero on.
Item {
    id: arena

    readonly property int ground: 1220
    // Under a sheet or a popup the figures hold still.
    readonly property bool lively: visible && Covers.any === 0
    // From 0 to 1 and back in a few steps. A figure swells with it, and is painted once for each
    // step, which costs far less than scaling its picture whenever something passes over it.
    readonly property real breath: lively ? Math.round(-bobbing.y / 10) / 3 : 0

    anchors.fill: parent

    SceneObject { id: bobbing; name: "Controller.moveObjectHome" }
    SceneObject { id: enemyAttack; name: "BattleManager.enemyAttackSpeedBarFill" }
    // The enemy leaps so early that it arrives as its bar is full.
    readonly property bool enemyLeaps: enemyAttack.fill >= 0.94
    onEnemyLeapsChanged: {
        if (enemyLeaps && lively && hero.shown) {
            enemy.strike()
            hero.flinch()
        }
    }

    function strike() {
        if (hero.strike())
            enemy.flinch()
    }

    Timer {
        interval: 1100
        repeat: true
        running: arena.lively && hero.shown
        onTriggered: {
            if (enemy.shown || cloud.shown)
                arena.strike()
        }
    }

    EnemyFigure {
        id: enemy
        x: 790
        y: arena.ground
        breath: 1 - arena.breath
        covered: cloud.shown && !bossInSight
        lively: arena.lively
    }
    FightingHero { id: hero; x: 290; y: arena.ground; breath: arena.breath }
    Picture { x: 70; y: arena.ground - 370; width: 440; height: 400; visible: !hero.shown; source: "effects/grave" }

    Shown {
        id: cloud

        x: 500
        y: arena.ground - 450
        object: "BattleManager.ShadowCloud"
        visible: shown && !enemy.bossInSight

        OneOf { id: puff; names: Game.family("BattleManager.Cloud", 10) }
        Picture { y: 410; width: 560; height: 80; source: "effects/cloud-shadow" }
        Picture { width: 560; height: 480; source: "effects/cloud" + (arena.lively ? Math.max(1, puff.number) : 1) }
    }

    OneOf { id: slice; names: Game.family("BattleManager.Slice", 10) }
    OneOf { id: punch; names: Game.family("BattleManager.Punch", 10) }
    Picture {
        x: 590
        y: arena.ground - 370
        width: 400
        height: 400
        visible: arena.lively && slice.number + punch.number > 0
        source: slice.number > 0 ? "effects/slice" + slice.number : "effects/punch" + Math.max(1, punch.number)
        onVisibleChanged: {
            if (visible)
                arena.strike()
        }
    }

    HeroBars { x: 60; y: 1250; visible: hero.shown }
    EnemyBars { x: 560; y: 1250; visible: shown && hero.shown }

    Tappable {
        y: 770
        width: parent.width
        height: 610
        visible: hero.shown
        action: "BattleTapManager.BattleTapButton"
        name: "Spur the hero on"
        onPressed: arena.strike()
    }
}
