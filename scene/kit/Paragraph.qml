import QtQuick
import Evermarch

// A few sentences on paper.
InkLabel {
    width: parent?.width ?? 0
    size: 38
    wrap: true
}
