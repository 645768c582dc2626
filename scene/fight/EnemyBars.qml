import QtQuick
import Evermarch

// The health of whichever kind of enemy stands there, and the time to its next hit.
Shown {
    object: "BattleManager.EnemyHealthBarShow"

    HealthBar { object: "BattleManager.EnemyHealthBar"; word: "enemy"; icon: "icons/skull"; color: Theme.danger }
    HealthBar { object: "BattleManager.bossHealthBar"; word: "boss"; icon: "icons/crown"; color: Theme.gemShade }
    HealthBar {
        object: "BattleManager.TreasureGoblinHealthBar"
        word: "goblin"
        icon: "icons/chest"
        color: Theme.goldShade
    }
    HealthBar {
        object: "BattleManager.ExpGoblinHealthBar"
        word: "expGoblin"
        icon: "icons/exp"
        color: Theme.experience
    }
    HealthBar {
        object: "BattleManager.SoulGoblinHealthBar"
        word: "soulGoblin"
        icon: "icons/soul"
        color: Theme.diamond
    }
    HealthBar {
        object: "BattleManager.MaterialGoblinHealthBar"
        word: "materialGoblin"
        icon: "icons/material"
        color: Theme.rowEdge
    }

    Shown {
        object: "BattleManager.EnemyAttackSpeedBar"

        Icon { x: -4; y: 66; size: 52; source: "icons/sword" }
        Bar {
            x: 52
            y: 76
            width: 400
            height: 32
            fill: "BattleManager.enemyAttackSpeedBarFill"
            fillColor: Theme.gold
        }
    }
}
