import QtQuick
import Evermarch

// The region that the hero is in. Figures stand on its ground at a height of 1220.
Picture {
    id: backdrop

    // "" on the home view, "Start" on the start screen, "CharScreen" on the hero screen.
    property string view

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    opaque: true
    source: "regions/" + (region.number > 1 ? Regions.pictures[region.number - 2] : "green-fields1")

    // The Green Fields have two.
    OneOf {
        id: region
        names: Game.variants("StageBackgroundManager." + backdrop.view, ["GreenFields1", ...Regions.words])
    }
    SceneObject {
        id: path
        name: "StageBackgroundManager.GreenFieldsWeg" + (backdrop.view === "Start" ? "StartScreen" : backdrop.view)
    }
    Picture { anchors.fill: parent; source: path.shown ? "regions/castle-path" : "" }
}
