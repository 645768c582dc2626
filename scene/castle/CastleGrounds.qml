pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The land inside and around the wall, to be dragged and zoomed. Places are in the units of its drawing.
Flickable {
    id: grounds

    readonly property size drawing: Qt.size(1800, 2800)
    readonly property real zoom: Math.round(camera.scale * 10) / 10

    // Keeps what is in the middle of the view there.
    function rescale() {
        const middle = Qt.point(contentX + width / 2, contentY + height / 2)
        resizeContent(drawing.width * zoom, drawing.height * zoom, middle)
        contentX = Math.max(0, Math.min(contentX, contentWidth - width))
        contentY = Math.max(0, Math.min(contentY, contentHeight - height))
    }

    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    onZoomChanged: rescale()
    Component.onCompleted: {
        rescale()
        contentX = (contentWidth - width) / 2
        contentY = 0
    }

    SceneObject { id: camera; name: "CameraZoom.targetObject" }
    OneOf { id: wall; names: Game.family("MauerManager.mauer", 6) }
    OneOf { id: paths; names: Game.family("MauerManager.weg", 4) }
    OneOf { id: fire; names: Game.family("MauerManager.feuer", 3) }

    Picture {
        anchors.fill: parent
        opaque: true
        source: "castle/grounds"
        overlays: wall.number > 0 ? [...Game.family("castle/path", paths.number), "castle/wall" + wall.number] : []
    }
    Repeater {
        model: [[490, 690], [1190, 690], [530, 1500], [1150, 1500], [590, 1960], [1090, 1960]]

        Picture {
            required property var modelData

            x: modelData[0] * grounds.zoom
            y: modelData[1] * grounds.zoom
            width: 120 * grounds.zoom
            height: 160 * grounds.zoom
            source: fire.number > 0 ? "castle/fire" + fire.number : ""
        }
    }
    CastleSites {}
}
