import QtQuick
import Evermarch

// One of the footer's five buttons.
TileButton {
    // From 0 on the left.
    required property int place

    x: 14 + place * 212
    y: 20
    width: 204
}
