import QtQuick
import Evermarch

// A balance in the upper left corner of a `Vista`, or as the `second` in the upper right one.
Purse {
    property bool second: false

    x: second ? (parent?.width ?? 0) - width - 24 : 24
    y: 20
    width: 300
}
