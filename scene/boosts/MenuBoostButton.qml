import QtQuick
import Evermarch

// A boost in the menu, where there is room to say what it does.
Button {
    id: button

    required property bool gold

    height: 196
    name: boost.title
    tone: boost.running ? Theme.goldTone : Theme.goTone
    location: boost.location
    enabled: boost.ready

    BoostState { id: boost; gold: button.gold }
    Icon { id: picture; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 128; source: boost.picture }
    Column {
        id: lines
        anchors {
            left: picture.right
            right: parent.right
            margins: 14
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: 6
        }

        Label { width: lines.width; align: Qt.AlignLeft; size: 42; text: boost.title }
        Label { width: lines.width; align: Qt.AlignLeft; size: Theme.smallText; text: boost.effect }
        Amount {
            size: Theme.smallText
            icon: "icons/clock"
            text: boost.running ? Clock.read(boost.timeLeft) + " left" : "Free, 30 min"
        }
    }
}
