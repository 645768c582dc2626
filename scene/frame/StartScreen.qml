import QtQuick
import Evermarch

FullScreen {
    Backdrop { view: "Start" }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 540; height: 378; source: "brand/logo" }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        size: 168
        outline: 16
        color: Theme.gold
        text: "Evermarch"
    }
    Hero { x: 260; y: 760 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1480
        size: Theme.hugeText
        text: "Tap to start"

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            PauseAnimation { duration: 900 }
            NumberAnimation { to: 0.45; duration: 400 }
            NumberAnimation { to: 1; duration: 400 }
        }
    }
    Label { anchors { right: parent.right; bottom: parent.bottom; margins: 32 } object: "Controller.appVersion" }
    Tappable { anchors.fill: parent; location: "StartTheGame"; name: "Start the game" }
}
