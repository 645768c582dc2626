import QtQuick
import Evermarch

// A column that is dragged or wheeled when it is taller than its room.
Flickable {
    id: list

    property alias spacing: column.spacing
    default property alias content: column.data

    contentHeight: column.height
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: interactive

    Column { id: column; width: list.width - (list.interactive ? 20 : 0); spacing: Theme.gap }
    Plate {
        parent: list
        x: list.width - width
        y: list.visibleArea.yPosition * list.height
        width: 12
        height: Math.round(list.visibleArea.heightRatio * list.height)
        visible: list.interactive
        color: Theme.offShade
    }
}
