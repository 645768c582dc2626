import QtQuick
import Evermarch

Popup {
    title: "Options"
    closeTo: "Settings"

    Toggle {
        name: "Flying coins"
        icon: "icons/coin-gold"
        object: "SettingsManager.CoinAnimationCheckBoxON"
        action: "SettingsManager.SwitchCoinAnimation"
    }
    Toggle {
        name: "Flying experience"
        icon: "icons/exp"
        object: "SettingsManager.ExpAnimationCheckBoxON"
        action: "SettingsManager.SwitchExpAnimation"
    }
    Toggle {
        name: "Flying souls"
        icon: "icons/soul"
        object: "SettingsManager.SoulAnimationCheckBoxON"
        action: "SettingsManager.SwitchSoulAnimation"
    }
    Toggle {
        name: "Wobble on a tap"
        icon: "icons/wobble"
        object: "SettingsManager.WackelnCheckBoxON"
        action: "SettingsManager.SwitchWackeln"
    }
    Toggle {
        name: "Speech bubbles"
        icon: "icons/speech"
        object: "SpruchManager.sprechblaseON"
        action: "SpruchManager.SwitchSprechblaseOnOff"
    }
    Toggle {
        name: "Show difficulty"
        icon: "icons/skull"
        object: "BattleManager.difficultyIndicator"
        action: "BattleManager.ShowIndicator"
    }
    Toggle {
        name: "Transparent header"
        icon: "icons/header"
        object: "SettingsManager.HeaderCheckBoxON"
        action: "SettingsManager.SwitchHeaderSolid"
    }
}
