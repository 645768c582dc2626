import QtQuick
import Evermarch

// The header's solid bar, with the ink line at its foot.
Rectangle {
    color: Theme.bar

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.line; color: Theme.ink }
}
