import QtQuick
import Evermarch

// A screen in place of the home view, which rests meanwhile. It must paint the whole canvas.
Item {
    anchors.fill: parent

    Cover { whole: true }
}
