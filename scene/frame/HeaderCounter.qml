import QtQuick
import Evermarch

// A lesser balance, in a slim pill `over` one of the header's purses while the rules show `known`.
Well {
    required property Item over
    property alias known: mark.name
    property alias icon: picture.source
    property alias object: label.object

    x: over.x + 8
    y: over.y - height - 10
    width: over.width - 8
    height: 56
    visible: mark.shown

    SceneObject { id: mark }
    Icon { id: picture; x: -4; y: -2; size: 60 }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 56; rightMargin: 22 }
        align: Qt.AlignRight
        size: Theme.smallText
        outline: 0
    }
}
