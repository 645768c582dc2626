import QtQuick
import Evermarch

// The creature that the hero faces. Its place is that of the feet.
Shown {
    id: enemy

    required property real breath
    required property bool covered
    required property bool lively
    property real step: 0
    property real recoil: 0

    // A prestige leaves a world boss shown beside the first monster, who is then the one to draw.
    readonly property string creature: monster.number > 0 ? "enemy" + monster.number
        : goblin.number > 0 ? "goblin" + goblin.number
        : worldBoss.number > 0 ? "world-boss" + worldBoss.number
        : boss.number > 0 ? "boss" + boss.number : ""
    readonly property bool large: monster.number + goblin.number === 0
    // The cloud of the easy fights before a boss stays until the finishing blow, and must not hide it.
    readonly property bool bossInSight: shown && bossBar.shown && large && creature !== ""

    function strike() { leap.restart() }
    function flinch() { hurt.restart() }

    object: "BattleManager.Enemy"
    visible: shown && !covered
    onVisibleChanged: {
        if (visible && lively)
            arrival.restart()
    }

    SceneObject { id: bossBar; name: "BattleManager.bossHealthBar" }
    OneOf { id: monster; names: Game.family("BattleManager.Enemy", 23) }
    OneOf { id: goblin; names: Game.family("BattleManager.Goblin", 4) }
    OneOf { id: boss; names: Game.family("BattleManager.BossEnemy", 3) }
    OneOf { id: worldBoss; names: Game.family("BattleManager.WorldBoss", 10) }

    Moved {
        x: 2 * Math.round((enemy.step + enemy.recoil) / 2)
        object: "WackelManager.enemy"

        Picture {
            x: -width / 2
            y: 30 - height
            width: (enemy.large ? 560 : 440) + Math.round(12 * enemy.breath)
            height: width - 40
            source: enemy.creature === "" ? "" : "monsters/" + enemy.creature
        }
    }

    NumberAnimation {
        id: arrival
        target: enemy
        property: "step"
        from: 200
        to: 0
        duration: 130
        easing.type: Easing.OutQuad
    }
    SequentialAnimation {
        id: leap

        NumberAnimation { target: enemy; property: "step"; to: -150; duration: 110; easing.type: Easing.InQuad }
        NumberAnimation { target: enemy; property: "step"; to: 0; duration: 150 }
    }
    Flinch { id: hurt; figure: enemy; distance: 26; delay: 70 }
}
