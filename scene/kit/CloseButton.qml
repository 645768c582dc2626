import QtQuick
import Evermarch

Button {
    implicitWidth: Theme.touch
    tone: Theme.dangerTone
    icon: "icons/close"
    name: "Close"
    closes: true
}
