import QtQuick
import Evermarch

// A `Fact` without its card, where room is short: what it is on the left, how much on the right.
Item {
    id: line

    property alias caption: left.text
    property alias object: right.object
    // Dark, for paper.
    property bool inked: false

    width: parent?.width ?? 0
    height: 44

    InkLabel { id: left; height: line.height; size: Theme.smallText; color: line.inked ? Theme.faded : Theme.row }
    InkLabel {
        id: right
        anchors { fill: parent; leftMargin: left.width + 12 }
        size: 38
        align: Qt.AlignRight
        color: line.inked ? Theme.ink : Theme.white
    }
}
