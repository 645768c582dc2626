import QtQuick
import Evermarch

// Dark text for paper.
Label {
    color: Theme.ink
    outline: 0
    align: Qt.AlignLeft
}
