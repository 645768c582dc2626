import QtQuick
import Evermarch

// Greets the hero in a new region, in the guide's place below the fight, which the rules clear
// for it meanwhile: so the fighters stay in sight.
Board {
    objectName: "notice"
    width: 1032
    height: Theme.touch
    visible: banner.shown && region.number > 0 && Covers.any === 0
    borderColor: Theme.gold

    SceneObject { id: banner; name: "StageBackgroundManager.NextStageBG" }
    OneOf { id: region; names: Game.variants("StageBackgroundManager.next", Regions.words.slice(1)) }

    Picture {
        id: view
        x: 14
        y: 14
        width: 348
        height: 116
        opaque: true
        source: region.number > 0 ? "banners/" + Regions.pictures[region.number] : ""
    }
    Label {
        anchors { horizontalCenter: ribbon.horizontalCenter }
        y: 4
        height: 44
        size: Theme.smallText
        color: Theme.gold
        text: "New region!"
    }
    Ribbon {
        id: ribbon
        x: view.x + view.width + Math.round((parent.width - view.x - view.width - width - 84) / 2)
        y: 48
        height: 84
        object: "StageBackgroundManager.nextStageBGText"
    }
    Moved {
        anchors { left: ribbon.right; top: ribbon.top }
        object: "StageBackgroundManager.moveObjectStageNext"

        Icon { x: 0; y: 4; size: 76; source: "icons/arrow-right" }
    }
}
