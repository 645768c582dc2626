import QtQuick
import Evermarch

Label {
    x: 200
    y: 276
    width: 680
    height: 50
    color: Theme.paper
    object: "StageBackgroundManager.stageBackgroundText"
}
