import QtQuick
import Evermarch

// The region that the hero is in. Figures stand on its ground at a height of 1220.
Picture {
    // "" on the home view, "Start" on the start screen, "CharScreen" on the hero screen.
    property string view

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    opaque: true
    source: "regions/green-fields1"
}
