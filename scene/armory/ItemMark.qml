import QtQuick
import Evermarch

// A round mark on the corner of an item's frame, while the rules show `object`.
Shown {
    id: mark

    property string icon: "icons/transmog"

    x: -6
    y: -6
    width: 68
    height: 68

    Plate { anchors.fill: parent; radius: 34; color: Theme.white; border: 5; borderColor: Theme.ink }
    Icon { anchors.centerIn: parent; size: 48; source: mark.icon }
}
