import QtQuick
import Evermarch

Notice {
    object: "ExpSystem.LevelUp"
    icon: "icons/star"
    title: "Level up!"

    SceneObject { id: several; name: "ExpSystem.ShowLevelUpCounter" }
    Label { object: "ExpSystem.levelUpText"; height: 52; text: "Level " + value }
    Label { object: "ExpSystem.levelUpCounterText"; height: 52; visible: several.shown; color: Theme.go }
    Amount { object: "ExpSystem.APCounterText"; icon: "icons/attribute-point" }
}
