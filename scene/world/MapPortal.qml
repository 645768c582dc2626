import QtQuick
import Evermarch

// The end of the map's road, around the portal's centre.
Item {
    property alias reached: marker.visible

    Amount { id: marker; x: -width / 2; y: 190; icon: "icons/flag"; text: "1001+" }
    Shown {
        object: "MapManager.InfinityStage"

        Board { anchors { fill: stage; margins: -20 } radius: 32; borderColor: Theme.diamond }
        Label {
            id: stage
            x: -width / 2
            y: -330
            size: Theme.largeText
            object: "MapManager.infinityStageText"
            text: "Stage " + value
        }
    }
}
