import QtQuick
import Evermarch

// A lesser balance in the header, in a slim pill, while the rules show `known`.
Purse {
    property alias known: mark.name

    height: 52
    size: Theme.smallText
    visible: mark.shown

    SceneObject { id: mark }
}
