import QtQuick
import Evermarch

// Greets the hero in a new region.
Item {
    readonly property bool wanted: banner.shown && region.number > 0 && Covers.any === 0

    objectName: "notice"
    implicitWidth: 680
    implicitHeight: 296
    visible: false

    SceneObject { id: banner; name: "StageBackgroundManager.NextStageBG" }
    OneOf { id: region; names: Game.variants("StageBackgroundManager.next", Regions.words.slice(1)) }

    Board { width: parent.width; height: 260; borderColor: Theme.gold }
    Picture {
        x: 24
        y: 24
        width: 632
        height: 212
        opaque: true
        source: region.number > 0 ? "banners/" + Regions.pictures[region.number] : ""
    }
    Label { x: 36; y: 32; size: Theme.smallText; color: Theme.gold; text: "New region!" }
    Ribbon {
        id: ribbon
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 92
        object: "StageBackgroundManager.nextStageBGText"
    }
    Moved {
        anchors { left: ribbon.right; top: ribbon.top }
        object: "StageBackgroundManager.moveObjectStageNext"

        Icon { x: -12; y: 8; size: 84; source: "icons/arrow-right" }
    }
}
