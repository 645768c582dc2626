import QtQuick
import Evermarch

// A button in one of the two columns at the edges of the home view.
TileButton {
    property bool atRight: false
    // From 0 at the top.
    required property int place

    x: atRight ? Theme.canvasWidth - width - 18 : 18
    width: 176
    y: Theme.headerHeight + 18 + place * 164
    height: 152
}
