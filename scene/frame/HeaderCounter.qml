import QtQuick
import Evermarch

// A small balance in a corner of the header, there while the rules show `known`.
Amount {
    property alias known: mark.name

    visible: mark.shown
    maximumWidth: 188
    size: Theme.smallText

    SceneObject { id: mark }
}
