import QtQuick
import Evermarch

// Collects the level of a training or a pet, once that is `due`.
TileButton {
    property bool due

    tone: due ? Theme.goTone : Theme.offTone
    picture: "icons/upgrade"
    caption: "Level up"
}
