pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// One region of the map. It holds its picture and its markers only while it is `inSight`.
Item {
    id: region

    // From 0 for the Green Fields.
    required property int index
    required property bool inSight
    required property int stopsReached
    readonly property bool endless: index === MapRoad.tileCount - 1
    readonly property int firstStop: index === 0 ? 0 : index * MapRoad.stopsPerTile + 1
    readonly property int stopCount: endless ? 0 : (index + 1) * MapRoad.stopsPerTile + 1 - firstStop

    y: MapRoad.topOf(index)
    z: -index // Its last marker lies on the border to the next region.
    width: Theme.canvasWidth
    height: MapRoad.tileHeight

    // It reaches a little under the tile below, so that no seam shows at any scale.
    Picture {
        anchors { fill: parent; bottomMargin: -4 }
        opaque: true
        source: region.inSight ? "map/" + Regions.pictures[region.index] : ""
    }
    Item {
        y: -region.y

        Repeater {
            model: region.inSight ? region.stopCount : 0

            MapStop {
                required property int index
                stop: region.firstStop + index
                reached: stop <= region.stopsReached
            }
        }
    }
    Shown {
        anchors.fill: parent
        // The lock of the Snow Mountains is named in the singular.
        object: region.index === 0 ? ""
              : "MapManager." + Regions.words[region.index].replace("Mountains", "Mountain") + "Locked"
        visible: shown && region.inSight

        Rectangle { anchors { fill: parent; bottomMargin: -4 } color: Theme.shadow }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 960; size: 200; source: "icons/lock" }
        Label {
            y: 1170
            width: parent.width
            size: Theme.largeText
            text: "Reach stage " + (100 * region.index + (region.endless ? 1 : 0))
        }
    }
    Board {
        x: 20
        y: parent.height - height - 160 // Clear of the hero's pin on the last stops of the region below.
        width: 400
        height: 80
        visible: region.inSight
        color: Theme.ribbon

        Label { anchors { fill: parent; margins: 12 } text: Regions.names[region.index] }
    }
}
