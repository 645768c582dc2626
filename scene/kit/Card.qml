import QtQuick
import Evermarch

// One row of a list on paper.
Plate {
    implicitWidth: parent?.width ?? 0
    implicitHeight: 216
    color: Theme.row
    border: 4
    borderColor: Theme.rowEdge
}
