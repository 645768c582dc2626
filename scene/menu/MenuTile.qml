import QtQuick
import Evermarch

// One of the menu's entries, three to a row.
TileButton {
    width: 304
    height: 232
}
