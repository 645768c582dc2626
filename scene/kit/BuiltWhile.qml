import QtQuick
import Evermarch

// Builds what it holds only while `when` is true, and always when the whole scene is checked. A
// part that is hidden most of the time then costs its screen nothing on opening.
Repeater {
    property bool when

    model: when || Game.wholeScene ? 1 : 0
}
