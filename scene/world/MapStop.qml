import QtQuick
import Evermarch

// A stage marker on the map's road: a pebble until the hero comes near it, then a numbered plate.
Plate {
    id: marker

    required property int stop
    required property bool reached
    readonly property int stage: MapRoad.stageOf(stop)
    readonly property bool worldBoss: stage % 100 === 0
    readonly property var tone: !reached ? Theme.offTone
                              : worldBoss ? Theme.dangerTone : stage % 10 === 0 ? Theme.skyTone : Theme.goTone
    readonly property point place: MapRoad.placeOf(stop)

    x: place.x - width / 2
    y: place.y - height / 2
    width: !reached ? 44 : worldBoss ? 128 : 104
    height: reached ? 80 : 40
    radius: height / 2
    color: tone[0]
    shade: tone[1]
    lip: 8
    border: 5
    borderColor: Theme.ink

    Label {
        anchors { fill: parent; bottomMargin: 4 }
        visible: marker.reached
        size: Theme.smallText
        text: marker.stage
    }
}
