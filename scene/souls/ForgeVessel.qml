import QtQuick
import Evermarch

// A forge's glass container, as full as the bar `fill`. Its eased twin makes a pour rise smoothly.
Shown {
    id: vessel

    property alias picture: glass.source
    property alias liquidColor: liquid.color
    required property string fill
    // How much of a faint last rest is still drawn.
    property int leastDepth: 0

    width: 300
    height: 420

    SceneObject { id: level; name: vessel.fill + "Smooth" }

    // The glass's rim hides the square corners of what lies behind it.
    Rectangle {
        x: 68
        y: 98
        width: 164
        height: 244
        color: Theme.well

        Rectangle {
            id: liquid
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Math.max(vessel.leastDepth, 2 * Math.round(parent.height * level.fill / 2))

            Rectangle {
                anchors.right: parent.right
                width: 44
                height: parent.height
                color: Qt.darker(liquid.color, 1.25)
            }
            Rectangle { width: parent.width; height: Math.min(10, parent.height); color: Qt.lighter(liquid.color, 1.4) }
        }
    }
    Picture { id: glass; anchors.fill: parent }
}
