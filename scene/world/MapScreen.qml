pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The road through all regions, which opens where the hero is.
FullScreen {
    id: screen

    Component.onCompleted: {
        // The markers may be a frame old, or as yet unset.
        Game.press("MapManager.PlayerPositionRun")
        road.contentY = Math.max(0, Math.min(road.contentHeight - road.height, pin.y - 1000 + road.y))
        road.placed = true
    }

    // The markers are shown without a gap, so the last one tells them all.
    OneOf { id: lastStop; names: MapRoad.markerNames("MapManager.StagePos", 1) }
    OneOf { id: heroStop; names: MapRoad.markerNames("MapManager.PlayerPos", 0) }

    // The road runs between the header and the footer, so that no sign slides under the numbers
    // of a see-through header.
    Rectangle { width: parent.width; height: road.y; color: Theme.bar }
    Rectangle { anchors { fill: parent; topMargin: road.y + road.height } color: Theme.bar }
    Flickable {
        id: road

        property bool placed: false

        y: Theme.headerHeight
        width: parent.width
        height: Theme.canvasHeight - Theme.headerHeight - Theme.footerHeight - Covers.foot
        clip: true
        contentHeight: MapRoad.tileCount * MapRoad.tileHeight
        boundsBehavior: Flickable.StopAtBounds

        Repeater {
            model: MapRoad.tileCount

            MapRegion {
                inSight: road.placed && y < road.contentY + road.height && y + height > road.contentY
                stopsReached: lastStop.number
            }
        }
        MapPortal {
            x: MapRoad.placeOf(MapRoad.portalStop).x
            y: MapRoad.placeOf(MapRoad.portalStop).y
            reached: lastStop.number === MapRoad.portalStop
        }
        Moved {
            id: pin

            readonly property point place: MapRoad.placeOf(Math.max(0, heroStop.number - 1))

            x: place.x
            y: place.y
            visible: heroStop.number > 0
            object: "StageBackgroundManager.moveObjectStageNext"

            Picture { x: -70; y: -196; width: 140; height: 176; source: "map/pin" }
            Icon { x: -48; y: -176; size: 96; source: "icons/hero" }
        }
    }

    Board {
        x: 18
        y: Theme.headerHeight + 18
        width: highest.width + 48
        height: 92
        radius: 46

        Amount {
            id: highest
            anchors.centerIn: parent
            icon: "icons/flag"
            object: "MapManager.maxStageText"
            text: "Highest stage " + value
        }
    }
    CloseButton {
        x: parent.width - width - 18
        y: Theme.headerHeight + 18
        visible: !screen.beneath
        location: "Home"
    }
}
