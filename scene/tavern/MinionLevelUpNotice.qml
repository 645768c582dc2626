import QtQuick
import Evermarch

Notice {
    id: notice

    required property var minion

    object: minion.lower + "LevelUp"
    icon: minion.art
    title: words.text + " " + level.text

    SceneObject { id: words; name: notice.minion.lower + "LevelUpText" }
    SceneObject { id: level; name: notice.minion.lower + "CurrentLevelText" }
}
