import QtQuick
import Evermarch

// A large picture before a sunburst, to head a popup.
Item {
    property alias picture: art.source

    width: parent?.width ?? 0
    height: 260

    Icon { anchors.centerIn: parent; size: parent.height + 40; source: "icons/rays" }
    Icon { id: art; anchors.centerIn: parent; size: parent.height - 70 }
}
